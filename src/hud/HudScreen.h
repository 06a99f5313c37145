#pragma once
// Builds the in-game screen as the player sees it on a 1280 x 720 layout that
// the canvas scaler fits to any window, each part held to its corner:
//   top left    the fuel and cargo dials with their needles, the hull bar
//               below them, and the low-health and radiation warning images
//   top centre  the depth with the seven-layer heat gauge beside it, and the
//               three warning texts (low fuel, cargo full, overheating)
//   top right   the money counter and the pause button
//   middle      the two flyers (a mineral's name, money gained)
// and, hidden until asked for, the pause menu (Resume, Save, Quit asking
// first, Controls, Statistics), the saving overlay and the station bay's
// refuel and repair panel (its money counter, both bars, both prices and
// both buttons). Every control carries the handler name play scripts click
// it by and calls the operation of that name (GuiManage's, or the desktop
// panels' for the last three of the pause menu); every word on screen is a
// localization term.
//
// GuiManage itself sits on an object of its own that is never hidden, so its
// money operations work from the menu too.
//
// Needs in the scene: the vehicle (PlayerData, PlayerMovement) for the
// gauges, refuel and repair, and the quit; an AudioManager for the clicks
// and the alarm; the message pop-up for the recovery message; the save for
// Save (each looked up when used, so they may be made before or after). A
// localization installed and the art's sprites in the texture registry. The
// menu's main panel is given afterwards in `GuiManage::mainPanelObj`.

#include "engine/ObjectId.h"
#include "hud/HudConfig.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Canvas;
}
}  // namespace engine

class GuiManage;

struct HudScreen {
    /// Below the menu's canvas (10): the menu covers the screen while it is up.
    static constexpr int kHudSortingOrder = 5;

    engine::ui::Canvas* canvas = nullptr;
    GuiManage* gui = nullptr;
    /// The gauges, counters and pause button of the playing screen.
    engine::GameObject* playPanel = nullptr;
    /// The station bay's refuel and repair panel, hidden.
    engine::GameObject* stationBayPanel = nullptr;
};

/// Builds the screen in `scene` with the unit prices of `config`. The
/// flyers' starting places are taken on the first frame.
HudScreen BuildHudScreen(engine::Scene& scene, const HudConfig& config);
