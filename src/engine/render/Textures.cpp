/*
 * Keeps finished pictures and futures of unfinished ones in two maps, with a name in at most one
 * of them. Find moves an entry from the second map to the first by waiting for its future;
 * FindReady and all() both go through it. Such a move leaves the version alone, while Add,
 * AddLater and Reset raise it.
 */
#include "engine/render/Textures.h"

#include <chrono>

namespace engine {

// The pending entry goes first, or its older picture would linger beside the new one.
void Textures::Add(const std::string& name, Image image) {
    pending_.erase(name);
    images_[name] = std::move(image);
    ++version_;
}

void Textures::AddLater(const std::string& name, std::future<Image> image) {
    images_.erase(name);
    pending_[name] = std::move(image);
    ++version_;
}

const Image* Textures::Find(std::string_view name) const {
    if (auto it = images_.find(name); it != images_.end()) return &it->second;
    auto waiting = pending_.find(name);
    if (waiting == pending_.end()) return nullptr;
    auto placed = images_.emplace(waiting->first, waiting->second.get()).first;
    pending_.erase(waiting);
    return &placed->second;
}

const Image* Textures::FindReady(std::string_view name) const {
    if (auto it = images_.find(name); it != images_.end()) return &it->second;
    auto waiting = pending_.find(name);
    if (waiting == pending_.end() ||
        waiting->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    // The future is ready, so this only moves the picture over and does not wait.
    return Find(name);
}

bool Textures::Has(std::string_view name) const {
    return images_.find(name) != images_.end() || pending_.find(name) != pending_.end();
}

const std::map<std::string, Image, std::less<>>& Textures::all() const {
    while (!pending_.empty()) Find(pending_.begin()->first);
    return images_;
}

void Textures::Reset() {
    images_.clear();
    pending_.clear();
    ++version_;
}

Textures& textures() {
    static Textures registry;
    return registry;
}

}  // namespace engine
