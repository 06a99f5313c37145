/*
 * Moves the whole-map camera by touch and keeps it inside limits that change with the zoom. Awake
 * picks the start limits from the screen's shape and saves them, OnEnable restores them, Update
 * pans within them, and Zoom shifts them and then pulls the camera back inside. Awake has to run
 * before OnEnable, which reads what it saved.
 */
#include "vehicle/CameraPan.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "frontend/AudioManager.h"
#include "frontend/GamePlayManage.h"
#include "powers/SpecialPower.h"
#include "world/NewGridSpawner.h"

namespace {

constexpr float kCameraZ = -10;

// Start limits of x by the screen's shape: the mine's whole width in view on a
// wide screen, from either edge on a narrow one.
constexpr float kNarrowMaxX = 90, kNarrowMinX = 38, kWideMaxX = 75, kWideMinX = 50;

// What one zoom in adds to the limits (a zoom out takes it away), and the
// ranges they are held to.
struct Step {
    float by, low, high;
};
// A negative step lowers a limit on zooming in. On a narrow screen the first zoom in takes maxX
// from 90 to 95 and minX from 38 to 32.5.
constexpr Step kNarrowMaxXStep{5, 90, 115}, kNarrowMinXStep{-5.5f, 10, 38};
// Five zooms in use up the range exactly: 75 to 110 and 50 to 15. The size also needs five steps
// of 4 from 30 to 10.
constexpr Step kWideMaxXStep{7, 75, 110}, kWideMinXStep{-7, 15, 50};
constexpr Step kMaxYStep{4, -15, 5}, kMinYStep{-4, -632, -612};
constexpr Step kSpeedStep{-0.5f, 4, 7};

// The sign is 1 for zooming in and -1 for out. From 90 with {5, 90, 115}, in gives 95 and out
// gives 85, held at 90.
float Stepped(float value, const Step& step, float sign) {
    return std::clamp(value + sign * step.by, step.low, step.high);
}

}  // namespace

engine::Transform* CameraPan::Camera() const {
    engine::GameObject* g = scene().Find(myCam);
    if (!g) engine::log::Error("CameraPan: the whole-map camera is missing");
    return g ? &g->transform() : nullptr;
}

void CameraPan::Awake() {
    if (engine::Transform* cam = Camera()) camStartPos = cam->position();
    const engine::Screen& s = engine::screen();
    // Converted before dividing, as whole numbers would turn 1024 / 768 into 1 instead of 1.33.
    // Without a height the screen counts as wide.
    ratio = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : kWideRatio;
    const bool narrow = ratio < kWideRatio;
    maxX = startMaxX = narrow ? kNarrowMaxX : kWideMaxX;
    minX = startMinX = narrow ? kNarrowMinX : kWideMinX;
    // Saved because Zoom overwrites maxY and minY.
    startMaxY = maxY;
    startMinY = minY;
}

void CameraPan::OnEnable() {
    if (engine::Transform* cam = Camera()) cam->setPosition(camStartPos);
    maxX = startMaxX;
    minX = startMinX;
    maxY = startMaxY;
    minY = startMinY;
    const NewGridSpawner* grid = engine::Needed(NewGridSpawner::instance);
    // The camera and limits are already restored here; without a grid only hiding the overlay is
    // skipped.
    if (!grid) return;
    if (engine::GameObject* overlay = scene().Find(grid->loadObjectForMessageGame))
        overlay->SetActive(false);
}

void CameraPan::Update() {
    const engine::Input& in = engine::input();
    if (SpecialPower::isMazeSpecial || in.touchCount() == 0 || !GamePlayManage::isPlayGame) return;
    const engine::Touch& touch = in.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    engine::Transform* cam = Camera();
    if (!cam) return;
    const float dt = time().deltaTime;
    // With x at 60, a drag of 10 pixels, speed 5 and a frame of 0.02 s, the camera moves to 59.
    const engine::Vec3 p = cam->position();
    // The map follows the finger: dragging right brings the west of the mine into view.
    cam->setPosition({std::clamp(p.x - touch.deltaPosition.x * speed * dt, minX, maxX),
                      std::clamp(p.y - touch.deltaPosition.y * speed * dt, minY, maxY), kCameraZ});
}

void CameraPan::ZoomIn() { Zoom(1); }

void CameraPan::ZoomOut() { Zoom(-1); }

void CameraPan::Zoom(float sign) {
    AudioManager::instance->OneTimeSound(AudioManager::instance->menuClick);
    engine::GameObject* g = scene().Find(myCam);
    auto* cam = g ? g->GetComponent<engine::Camera>() : nullptr;
    if (!cam) {
        engine::log::Error("CameraPan: the whole-map camera is missing");
        return;
    }
    // A smaller orthographic size shows less of the map, so zooming in subtracts.
    cam->orthographicSize =
        std::clamp(cam->orthographicSize - sign * kSizeStep, kMinSize, kMaxSize);
    const bool narrow = ratio < kWideRatio;
    maxX = Stepped(maxX, narrow ? kNarrowMaxXStep : kWideMaxXStep, sign);
    minX = Stepped(minX, narrow ? kNarrowMinXStep : kWideMinXStep, sign);
    maxY = Stepped(maxY, kMaxYStep, sign);
    minY = Stepped(minY, kMinYStep, sign);
    speed = Stepped(speed, kSpeedStep, sign);
    // Zooming out tightens the limits: a camera at x 80 under a maxX of 82 must come back to 75.
    CheckPos();
}

void CameraPan::CheckPos() {
    engine::Transform* cam = Camera();
    if (!cam) return;
    const engine::Vec3 p = cam->position();
    cam->setPosition({std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY), kCameraZ});
}
