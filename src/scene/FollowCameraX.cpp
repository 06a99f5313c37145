/*
 * Copies only the followed object's x, and leaves this one in place when the id finds nothing.
 */
#include "scene/FollowCameraX.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

void FollowCameraX::LateUpdate() {
    const engine::GameObject* followed = scene().Find(camera);
    if (!followed) return;
    engine::Vec3 p = transform().position();
    p.x = followed->transform().position().x;
    transform().setPosition(p);
}
