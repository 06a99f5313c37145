#include "engine/audio/AudioClips.h"

namespace engine {

void AudioClips::Add(AudioClip clip) {
    std::string name = clip.name;
    clips_[std::move(name)] = std::move(clip);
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
