#pragma once
// Mixes the voices that play into 16-bit stereo at the clips' rate (44.1 kHz).
// A voice belongs to an owner (an audio source) and can be looped, muted and
// turned down. A muted voice keeps moving through its clip without being
// heard, so un-muting resumes where it would be. Every operation is safe from
// the game's thread while the device's thread mixes.

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

class AudioMixer {
  public:
    using VoiceId = std::uint32_t;  // 0 is no voice

    /// Starts `clip` from its beginning. The clip must outlive the voice (the
    /// registry's clips do). An empty clip starts nothing and returns 0.
    VoiceId Start(const AudioClip& clip, std::uint32_t owner, bool loop, float volume, bool muted);
    void Stop(VoiceId voice);
    void StopOwner(std::uint32_t owner);
    void SetOwnerMuted(std::uint32_t owner, bool muted);
    void SetOwnerVolume(std::uint32_t owner, float volume);

    /// Silences everything (the player's --mute) while the voices play on.
    void SetMasterMuted(bool muted);
    bool masterMuted() const;
    bool IsPlaying(VoiceId voice) const;
    bool OwnerPlaying(std::uint32_t owner) const;
    std::size_t voiceCount() const;

    /// Mixes `frames` stereo frames into `out` (2 samples per frame) and moves
    /// every voice on; the device's callback calls it.
    void Render(std::int16_t* out, int frames);
    /// Moves every voice on by `frames` without output (no device).
    void Advance(int frames);

  private:
    struct Voice {
        VoiceId id;
        const AudioClip* clip;
        std::uint32_t owner;
        std::size_t frame;  // next frame of the clip
        bool loop, muted;
        float volume;
    };
    void Mix(std::int16_t* out, int frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<std::int32_t> scratch_;
    VoiceId nextId_ = 1;
    bool masterMuted_ = false;
};

}  // namespace engine
