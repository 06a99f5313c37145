/*
 * Turns the 3D model's angles into flat picture poses once per LateUpdate. FacingOf reduces the
 * model's pose to a movement code, which picks the body's turn or mirroring; the drill's spin then
 * picks a frame and the tyres' roll turns their pictures. Nothing is kept between calls, so the
 * pictures follow from the current angles alone.
 */
#include "vehicle/VehicleLook.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// fmod keeps the sign of its input, so negative angles are shifted up: -90 becomes 270 and 450
// becomes 90.
float Wrap(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    return degrees < 0 ? degrees + 360.f : degrees;
}

}  // namespace

int VehicleLook::FacingOf(float eulerX, float eulerY) {
    const float x = Wrap(eulerX), y = Wrap(eulerY);
    // Tipped forward or back about x: the drill points down or up.
    if (x > 30 && x < 150) return 1;
    // An upward pose of -90 arrives here as 270, hence the range above 180.
    if (x > 210 && x < 330) return 4;
    // Otherwise turned about y: the side the drill is on.
    return y > 180 ? 3 : 2;
}

void VehicleLook::LateUpdate() {
    engine::Scene& s = scene();
    engine::GameObject* posed = s.Find(model);
    if (!posed) return;
    const engine::Vec3 pose = posed->transform().localEulerAngles();
    engine::Vec3 scale{size, size, 1};
    float turn = 0;
    switch (FacingOf(pose.x, pose.y)) {
        case 1:
            turn = -90;
            break;
        case 3:
            scale.x = -size;
            break;
        case 4:
            turn = 90;
            break;
        default:
            break;
    }
    // Set in every pose, so leaving the left pose also undoes its mirroring.
    transform().setLocalEulerAngles({0, 0, turn});
    transform().setLocalScale(scale);

    const auto frames = bodyMaterial ? drillFrames.find(bodyMaterial->texture) : drillFrames.end();
    engine::GameObject* spinner = s.Find(drill);
    // The check for an empty list also keeps the modulo below from dividing by zero.
    if (spinner && frames != drillFrames.end() && !frames->second.empty()) {
        if (engine::GameObject* picture = s.Find(drillPicture)) {
            if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) {
                const std::vector<std::string>& look = frames->second;
                const float spin =
                    Wrap(spinner->transform().localEulerAngles().z);  // about its forward axis
                // With four frames, a spin of 200 degrees gives 2.22, so frame 2. Rounding in Wrap
                // can yield exactly 360, which the modulo brings back to frame 0.
                const auto frame = static_cast<std::size_t>(spin / 360.f * look.size());
                sprite->sprite = look[frame % look.size()];
            }
        }
    }
    for (std::size_t i = 0; i < tyres.size() && i < tyrePictures.size(); ++i) {
        engine::GameObject* spinner = s.Find(tyres[i]);
        engine::GameObject* picture = s.Find(tyrePictures[i]);
        if (!spinner || !picture) continue;
        // Rolling forward turns a wheel clockwise as seen from the side.
        picture->transform().setLocalEulerAngles(
            {0, 0, -spinner->transform().localEulerAngles().x});
    }
}
