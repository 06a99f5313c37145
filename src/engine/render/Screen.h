#pragma once
// The screen the game is drawn on: its size in pixels, the safe area (the part
// not covered by a notch or rounded corners) and the frame rate the loop aims
// for. The window backend keeps it up to date as the window is resized; a
// headless run has a fixed size (1280 x 720 unless asked otherwise).

#include "engine/Math.h"

namespace engine {

/// How the device is held. Landscape "left" is turned a quarter counter-clockwise
/// from portrait (its top edge on the left), "right" a quarter clockwise.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The orientation a screen of that shape has when nobody turns it: a desktop
/// window is landscape (left) when wider than tall, else portrait.
inline ScreenOrientation OrientationOfShape(float width, float height) {
    return width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}
inline bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

/// Pixels the platform keeps clear on each edge of the screen (a notch, a
/// rounded corner); none on a desktop unless asked for (--safe-area).
struct ScreenInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

struct Screen {
    int width = 1280;
    int height = 720;
    /// In pixels, lower-left origin as the layout code expects: the screen
    /// less `insets` (on the desktop the whole screen).
    Rect safeArea{0, 0, 1280, 720};
    ScreenInsets insets;
    /// Frames per second the loop aims for; also the fixed logic step (1 / rate).
    int targetFrameRate = 30;
    /// Whether the screen may dim and sleep while the game runs (the game keeps it awake).
    bool neverSleep = false;

    ScreenOrientation orientation() const {
        return OrientationOfShape(static_cast<float>(width), static_cast<float>(height));
    }
    /// A new size; the safe area becomes the screen less the insets (none
    /// when they would leave nothing).
    void Resize(int w, int h) {
        width = w;
        height = h;
        const int sw = w - insets.left - insets.right, sh = h - insets.top - insets.bottom;
        safeArea = sw > 0 && sh > 0
                       ? Rect{static_cast<float>(insets.left), static_cast<float>(insets.bottom),
                              static_cast<float>(sw), static_cast<float>(sh)}
                       : Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
};

/// The screen of this run (see prefs() for how slots work).
Screen& screen();

/// Makes `s` (not owned; nullptr for none) current; returns the one it replaces.
Screen* SetCurrent(Screen* s);

}  // namespace engine
