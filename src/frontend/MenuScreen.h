#pragma once
// Builds the main menu as the player sees it on a 1280 x 720 layout that the
// canvas scaler fits to any window: the title, New game and Load game (the
// first-run pair with a greyed-out Load game, and the normal pair), the
// settings panel with its switches and the three control types, the three
// outside links, the three language buttons, and on a canvas above it the
// loading overlay (with a tip) and the language pop-up. Every control
// carries the handler name play scripts click it by and calls the menu's
// operation of that name; every text is a localization term.
//
// Needs in the scene: an AudioManager for the clicks and the mute switches
// (looked up at each click, so it may be made before or after), MineData for
// the game start, a localization installed (the texts show its current
// language) and the art's sprites in the texture registry. The menu needs no
// camera of its own: its backdrop covers the screen.

#include "engine/ObjectId.h"
#include "frontend/OutsideLinks.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Canvas;
}
}  // namespace engine

class ChangeLanguage;
class SelectGame;

struct MenuScreen {
    /// Sorting orders of the two canvases: the menu, and the overlays above it.
    static constexpr int kMenuSortingOrder = 10;
    static constexpr int kOverlaySortingOrder = 40;

    engine::ui::Canvas* canvas = nullptr;        // the menu's canvas
    engine::GameObject* mainPanelObj = nullptr;  // the whole menu: hide it to leave the menu
    engine::GameObject* band = nullptr;  // the layout's band in it, holding the menu's controls
    engine::ui::Canvas* overlayCanvas = nullptr;  // the loading overlay and the language pop-up
    engine::GameObject* loadingObj = nullptr;     // the loading overlay, hidden
    engine::GameObject* languageLoadingObj = nullptr;  // the language pop-up, hidden
    SelectGame* selectGame = nullptr;
    ChangeLanguage* changeLanguage = nullptr;
};

/// Builds the menu in `scene`; `links` are the three outside addresses
/// (assets/config/links.json). The menu component is created last, so its
/// first-run check sees the whole menu; its settings check runs at the start
/// of the next frame.
MenuScreen BuildMenuScreen(engine::Scene& scene, const OutsideLinks& links);
