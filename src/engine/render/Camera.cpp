/*
 * Enabling files the camera in its scene's render world; disabling takes it out.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Camera::OnEnable() { RenderWorld::For(scene()).Add(*this); }

void Camera::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find(scene())) world->Remove(*this);
}

}  // namespace engine
