#include "engine/render/SpriteRenderer.h"

#include <atomic>

#include "engine/render/RenderWorld.h"

namespace engine {
namespace {
std::uint64_t NextCreationOrder() {
    static std::atomic<std::uint64_t> next{0};
    return next++;
}
}  // namespace

SpriteRenderer::SpriteRenderer() : creationOrder_(NextCreationOrder()) {}

// The scene disables a component before it goes; this only guards a renderer
// freed some other way, so that the world never keeps a dangling sprite.
SpriteRenderer::~SpriteRenderer() { OnDisable(); }

void SpriteRenderer::Refresh() {
    if (slot_ != UINT32_MAX) RenderWorld::For(scene()).Refresh(*this);
}

void SpriteRenderer::OnEnable() { RenderWorld::For(scene()).Add(*this); }

void SpriteRenderer::OnDisable() {
    if (slot_ == UINT32_MAX) return;
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(*this);
}

}  // namespace engine
