/*
 * Keeps clips by name beside the futures of those still being made. AddLater creates an empty
 * entry and a pending future; Ready or Await later moves the finished samples into that entry, and
 * a name without a future counts as ready.
 */
#include "engine/audio/AudioClips.h"

#include <chrono>

namespace engine {

void AudioClips::Add(AudioClip clip) {
    std::string name = clip.name;
    // Drops a result still pending under this name; otherwise a later Ready or Await would
    // overwrite the new clip.
    pending_.erase(name);
    clips_[std::move(name)] = std::move(clip);
}

void AudioClips::AddLater(const std::string& name, std::future<AudioClip> clip) {
    AudioClip& slot = clips_[name];
    // Ready and Await look up the future by the clip's own name, so the empty entry needs it
    // already.
    slot.name = name;
    pending_[name] = std::move(clip);
}

bool AudioClips::Ready(const AudioClip& clip) {
    auto waiting = pending_.find(clip.name);
    if (waiting == pending_.end()) return true;
    // A zero timeout only polls the future.
    if (waiting->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Await(clip);
    return true;
}

void AudioClips::Await(const AudioClip& clip) {
    auto waiting = pending_.find(clip.name);
    if (waiting == pending_.end()) return;
    AudioClip made = waiting->second.get();
    pending_.erase(waiting);
    AudioClip& slot = clips_[made.name];
    slot.channels = made.channels;
    slot.samples = std::move(made.samples);
}

void AudioClips::Reset() {
    clips_.clear();
    pending_.clear();
}

const AudioClip* AudioClips::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> AudioClips::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

AudioClips& audioClips() {
    static AudioClips registry;
    return registry;
}

}  // namespace engine
