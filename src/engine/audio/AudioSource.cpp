/*
 * Plays clips on the shared mixer under a key of its own, which marks the voices as belonging to
 * this source. Play starts the main clip at once if its samples are in; otherwise it leaves the
 * clip in waitingFor_ and Update starts it once ready. Stop ends the voices and also cancels that
 * wait.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <atomic>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
std::uint32_t NextKey() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}
}  // namespace

AudioSource::AudioSource() : key_(NextKey()) {}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    audio().mixer().SetOwnerMuted(key_, mute);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    audio().mixer().SetOwnerVolume(key_, volume_);
}

void AudioSource::Play() {
    AudioMixer& mixer = audio().mixer();
    // Stops by voice id, not by owner, so one-shots play on.
    if (main_) mixer.Stop(main_);
    main_ = 0;
    waitingFor_ = nullptr;
    if (clip && !audioClips().Ready(*clip)) {
        waitingFor_ = clip;
        // Recorded when asked for, not when heard; Update adds no second record.
        Remember(*clip, false, loop);
        return;
    }
    if (!clip || clip->samples.empty()) return;
    main_ = mixer.Start(*clip, key_, loop, volume_, mute_);
    Remember(*clip, false, loop);
}

void AudioSource::Update() {
    if (!waitingFor_ || !audioClips().Ready(*waitingFor_)) return;
    const AudioClip& ready = *waitingFor_;
    waitingFor_ = nullptr;
    // Uses the loop, volume and mute settings of this moment, so changes made during the wait
    // count.
    if (!ready.samples.empty()) main_ = audio().mixer().Start(ready, key_, loop, volume_, mute_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    // Unlike Play, this blocks until the samples are in.
    if (oneShot) audioClips().Await(*oneShot);
    if (!oneShot || oneShot->samples.empty()) return;
    audio().mixer().Start(*oneShot, key_, false, volume_ * volumeScale, mute_);
    Remember(*oneShot, true, false);
}

void AudioSource::Stop() {
    audio().mixer().StopOwner(key_);
    main_ = 0;
    waitingFor_ = nullptr;
}

bool AudioSource::isPlaying() const {
    // A clip still waited for counts as playing, though it has no voice yet.
    return waitingFor_ != nullptr || audio().mixer().OwnerPlaying(key_);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Remember(const AudioClip& c, bool oneShot, bool looping) const {
    audio().Record(
        {c.name, gameObject().name(), oneShot, looping, mute_, scene().clock().unscaledTime});
}

}  // namespace engine
