#pragma once
// Keeps a screen's controls clear of a notch or rounded corners. It sits on a
// rectangle that is a direct child of a scaling canvas and insets that
// rectangle by the platform's safe-area margins in canvas units, so that all
// below it (the playing screen's gauges, counters and buttons) lies inside
// the safe area. It looks at every layout (each drawn frame and before every
// press is routed) and refits when the safe rectangle or the orientation has
// changed; then its listeners and every ISafeAreaElement under the canvas,
// hidden ones too, hear of it.
//
// The margins are corner offsets: left and bottom 0 or more, right and top 0
// or less. With `simulateiPhoneX` the screen is taken to be an iPhone X's
// (2436 x 1125 with its notch), whatever the window: a picture of the game
// with a notch on any machine.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutController.h"

namespace engine::ui {
class CanvasScaler;
}
class ISafeAreaElement;

class UISafeArea : public engine::Component, public engine::ui::ILayoutController {
  public:
    /// Called after every refit, before the elements.
    std::vector<std::function<void()>> OnSafeAreaChanged;
    engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::LandscapeLeft;
    /// The safe rectangle last fitted, in pixels, y up from the bottom edge.
    engine::Rect currentSafeArea{0, 0, 0, 0};

    bool ignoreTopMargin = false;
    bool ignoreLeftMargin = false;
    bool ignoreRightMargin = false;
    bool ignoreBottomMargin = false;
    /// Drops the margin opposite the notch: a phone turned on its side has
    /// the notch on one side only, and the other margin is a rounded corner.
    bool ignoreOpositeNotchMargin = false;
    bool simulateiPhoneX = false;

    /// The margins last fitted, in canvas units (corner offsets, see above).
    float leftMarginRectSize = 0;
    float rightMarginRectSize = 0;
    float topMarginRectSize = 0;
    float bottomMarginRectSize = 0;

    /// The elements found at the last refit; valid only during it.
    std::vector<ISafeAreaElement*> elements;

    bool IgnoreTopMargin() const { return ignoreTopMargin; }
    bool IgnoreLeftMargin() const { return ignoreLeftMargin; }
    bool IgnoreRightMargin() const { return ignoreRightMargin; }
    bool IgnoreBottomMargin() const { return ignoreBottomMargin; }
    bool IgnoreOpositeNotchMargin() const { return ignoreOpositeNotchMargin; }
    /// Each stores a changed switch and refits at once; the same value does nothing.
    void IgnoreTopMargin(bool value) { SetSwitch(ignoreTopMargin, value); }
    void IgnoreLeftMargin(bool value) { SetSwitch(ignoreLeftMargin, value); }
    void IgnoreRightMargin(bool value) { SetSwitch(ignoreRightMargin, value); }
    void IgnoreBottomMargin(bool value) { SetSwitch(ignoreBottomMargin, value); }
    void IgnoreOpositeNotchMargin(bool value) { SetSwitch(ignoreOpositeNotchMargin, value); }
    bool SimulateiPhoneX() const { return simulateiPhoneX; }
    void SimulateiPhoneX(bool value);

    /// Screen pixels per canvas unit for ScreenSize(), as the canvas scaler
    /// scales that screen (0 without a scaler).
    float ScaleRatio() const;
    /// The screen in pixels: the canvas's, or the simulated iPhone X's.
    engine::Vec2 ScreenSize() const;
    /// The canvas scaler of the parent; nullptr, with an error in the log,
    /// when the rectangle is not a direct child of a scaling canvas.
    engine::ui::CanvasScaler* CanvasScaler() const;
    /// The safe rectangle in pixels (y up): the canvas's, or the simulated one.
    engine::Rect SafeRect() const;
    engine::ScreenOrientation Orientation() const;

    /// Fits the rectangle to the safe area now and tells the listeners and
    /// the elements. Without a canvas scaler the layout stays as it is.
    void UpdateSafeArea();
    void LoadSafeAreaElements();

    /// The refit check, run by the UI system at every layout.
    void SetLayout() override;

  private:
    void SetSwitch(bool& field, bool value);
};
