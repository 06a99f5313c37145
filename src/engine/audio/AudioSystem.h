#pragma once
// The sound of one run: the mixer every source plays on, and a record of what
// was asked to play (clip, source, one-shot or looping, muted or not) that
// tests and scripted runs read. Where the mixed sound goes is the backend's
// business: the SDL device pulls it from the mixer; with no device (headless,
// or a machine without sound) the frame loop moves the voices on by game
// time, so that a clip still ends when it would have.

#include <cstdint>
#include <deque>
#include <string>

#include "engine/audio/AudioMixer.h"

namespace engine {

struct PlayRecord {
    std::string clip;
    std::string source;  // the name of the source's object
    bool oneShot = false;
    bool loop = false;
    bool muted = false;
    double time = 0;  // the scene's unscaled time when it started
};

class AudioSystem {
  public:
    /// How many records are kept; older ones are dropped.
    static constexpr std::size_t kRecordLimit = 4096;

    AudioMixer& mixer() { return mixer_; }

    void Record(PlayRecord record);
    const std::deque<PlayRecord>& played() const { return played_; }
    void ClearRecord() { played_.clear(); }

    /// Whether a device pulls the sound (set by the backend).
    bool hasDevice() const { return hasDevice_; }
    void SetHasDevice(bool has) { hasDevice_ = has; }

    /// With no device: moves the voices on by `seconds` of sound.
    void AdvanceSilently(double seconds);

  private:
    AudioMixer mixer_;
    std::deque<PlayRecord> played_;
    bool hasDevice_ = false;
    double pendingFrames_ = 0;
};

/// The sound of this run (see prefs() for how slots work).
AudioSystem& audio();

/// Makes `a` (not owned; nullptr for none) current; returns the one it replaces.
AudioSystem* SetCurrent(AudioSystem* a);

}  // namespace engine
