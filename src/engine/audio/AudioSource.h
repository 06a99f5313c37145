#pragma once
// A place sounds come from (the tune, the vehicle's effects, the clicks, the
// engine loop, the alarm). It has one main clip, played with Play (looped or
// not), and any number of one-shots on top. Muting does not stop anything:
// the source keeps playing silently and is heard again, at the point it has
// reached, when un-muted. A missing clip (nullptr or empty) plays nothing and
// is no error. Sounds stop when the source is disabled or destroyed.

#include <cstdint>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource();

    /// The main clip (not owned: a registry clip); read by Play.
    const AudioClip* clip = nullptr;
    bool loop = false;

    bool mute() const { return mute_; }
    void setMute(bool mute);
    float volume() const { return volume_; }
    /// 0..1; applies to what plays now and what plays later.
    void setVolume(float volume);

    /// Starts the main clip from its beginning, replacing the main clip playing.
    /// A clip still being synthesized (a tune, at start-up) starts from its
    /// beginning on the first frame it is ready.
    void Play();
    /// Plays `oneShot` once on top of whatever the source plays.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.f);
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Something of this source still sounds (or would, if not muted).
    bool isPlaying() const;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Remember(const AudioClip& c, bool oneShot, bool looping) const;

    std::uint32_t key_;
    AudioMixer::VoiceId main_ = 0;
    const AudioClip* waitingFor_ = nullptr;  // asked to play, still being synthesized
    bool mute_ = false;
    float volume_ = 1.f;
};

}  // namespace engine
