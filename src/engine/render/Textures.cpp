#include "engine/render/Textures.h"

namespace engine {

void Textures::Add(const std::string& name, Image image) {
    images_[name] = std::move(image);
    ++version_;
}

const Image* Textures::Find(std::string_view name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second;
}

Textures& textures() {
    static Textures registry;
    return registry;
}

}  // namespace engine
