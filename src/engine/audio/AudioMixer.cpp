/*
 * Keeps the playing voices in one list and sums them into 16-bit stereo. Start appends a voice,
 * and Render and Advance both go through Mix, which moves the voices along their clips and removes
 * those that have ended. One mutex guards the list, so a change from another thread lands between
 * two mixing passes and not inside one.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

AudioMixer::VoiceId AudioMixer::Start(const AudioClip& clip, std::uint32_t owner, bool loop,
                                      float volume, bool muted) {
    // Mix divides by the channel count, so a clip without channels must not become a voice.
    if (clip.samples.empty() || clip.channels < 1) return 0;
    std::lock_guard lock(mutex_);
    const VoiceId id = nextId_++;
    // When the counter wraps around it skips 0, which callers read as no voice.
    if (nextId_ == 0) nextId_ = 1;
    voices_.push_back({id, &clip, owner, 0, loop, muted, std::clamp(volume, 0.f, 1.f)});
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopOwner(std::uint32_t owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [owner](const Voice& v) { return v.owner == owner; });
}

void AudioMixer::SetOwnerMuted(std::uint32_t owner, bool muted) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.owner == owner) v.muted = muted;
    }
}

void AudioMixer::SetOwnerVolume(std::uint32_t owner, float volume) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.owner == owner) v.volume = std::clamp(volume, 0.f, 1.f);
    }
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [voice](const Voice& v) { return v.id == voice; });
}

bool AudioMixer::OwnerPlaying(std::uint32_t owner) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [owner](const Voice& v) { return v.owner == owner; });
}

std::size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::SetMasterMuted(bool muted) {
    std::lock_guard lock(mutex_);
    masterMuted_ = muted;
}

bool AudioMixer::masterMuted() const {
    std::lock_guard lock(mutex_);
    return masterMuted_;
}

void AudioMixer::Render(std::int16_t* out, int frames) {
    std::lock_guard lock(mutex_);
    Mix(out, frames);
    // The mix runs in full before the buffer is zeroed, so voices keep their pace under a master
    // mute.
    if (masterMuted_ && out)
        std::fill(out, out + static_cast<std::size_t>(frames) * 2, std::int16_t{0});
}

void AudioMixer::Advance(int frames) {
    std::lock_guard lock(mutex_);
    Mix(nullptr, frames);
}

// The caller must hold mutex_, which is not recursive. With a null `out` positions advance and
// ended voices go, but nothing is summed.
void AudioMixer::Mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    // Sums are kept in 32 bits and clamped only at the end: two samples of 30000 add up to 60000
    // and come out as 32767.
    if (out) scratch_.assign(static_cast<std::size_t>(frames) * 2, 0);
    for (Voice& v : voices_) {
        const int ch = v.clip->channels;
        const std::size_t length = v.clip->samples.size() / static_cast<std::size_t>(ch);
        int done = 0;
        // Each pass covers one stretch up to the clip's end. A looping clip of 100 frames at frame
        // 30, asked for 250, runs 70, 100 and 80 frames and stops at frame 80. The length test
        // prevents an endless loop on a clip shorter than one frame.
        while (done < frames && length > 0) {
            const std::size_t run =
                std::min<std::size_t>(length - v.frame, static_cast<std::size_t>(frames - done));
            // Silent voices skip only the summing; their position still moves below.
            if (out && !v.muted && v.volume > 0) {
                const std::int16_t* src =
                    v.clip->samples.data() + v.frame * static_cast<std::size_t>(ch);
                std::int32_t* dst = scratch_.data() + static_cast<std::size_t>(done) * 2;
                for (std::size_t i = 0; i < run; ++i) {
                    const std::int32_t l = src[i * ch];
                    // A mono clip feeds both sides; channels beyond the second are not heard.
                    const std::int32_t r = ch > 1 ? src[i * ch + 1] : l;
                    dst[i * 2] += static_cast<std::int32_t>(l * v.volume);
                    dst[i * 2 + 1] += static_cast<std::int32_t>(r * v.volume);
                }
            }
            v.frame += run;
            done += static_cast<int>(run);
            if (v.frame >= length) {
                // The position stays at the end, which is how the sweep below recognises a
                // finished voice.
                if (!v.loop) break;
                v.frame = 0;
            }
        }
    }
    // Removal waits until the loop is over, since erasing inside it would invalidate the
    // iteration.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop &&
               v.frame >= v.clip->samples.size() / static_cast<std::size_t>(v.clip->channels);
    });
    if (out) {
        for (std::size_t i = 0; i < scratch_.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(scratch_[i], -32768, 32767));
    }
}

}  // namespace engine
