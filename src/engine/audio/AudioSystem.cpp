/*
 * Holds the slot for the run's sound system, keeps a bounded record of plays, and moves voices on
 * by time when no device does.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/AudioClip.h"
#include "engine/ScopedCurrent.h"

namespace engine {
namespace {
AudioSystem*& current() {
    static AudioSystem* slot = nullptr;
    return slot;
}
}  // namespace

void AudioSystem::Record(PlayRecord record) {
    played_.push_back(std::move(record));
    if (played_.size() > kRecordLimit) played_.pop_front();
}

void AudioSystem::AdvanceSilently(double seconds) {
    if (hasDevice_ || seconds <= 0) return;
    pendingFrames_ += seconds * AudioClip::kSampleRate;
    const int whole = static_cast<int>(pendingFrames_);
    // Carries the fraction over: 551.25 frames advance 551 and leave 0.25, so short steps do not
    // lose time.
    pendingFrames_ -= whole;
    mixer_.Advance(whole);
}

AudioSystem& audio() {
    if (AudioSystem* a = current()) return *a;
    NoCurrentService("sound system");
}

AudioSystem* SetCurrent(AudioSystem* a) { return std::exchange(current(), a); }

}  // namespace engine
