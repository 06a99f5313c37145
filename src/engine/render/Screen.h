#pragma once
// The screen the game is drawn on: its size in pixels, the safe area (the part
// not covered by a notch or rounded corners) and the frame rate the loop aims
// for. The window backend keeps it up to date as the window is resized; a
// headless run has a fixed size (1280 x 720 unless asked otherwise).

#include "engine/Math.h"

namespace engine {

enum class ScreenOrientation { Landscape, Portrait };

struct Screen {
    int width = 1280;
    int height = 720;
    /// In pixels, lower-left origin as the layout code expects; the whole screen on the desktop.
    Rect safeArea{0, 0, 1280, 720};
    /// Frames per second the loop aims for; also the fixed logic step (1 / rate).
    int targetFrameRate = 30;
    /// Whether the screen may dim and sleep while the game runs (the game keeps it awake).
    bool neverSleep = false;

    ScreenOrientation orientation() const {
        return width >= height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
    /// A new size; the safe area becomes the whole screen.
    void Resize(int w, int h) {
        width = w;
        height = h;
        safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
};

/// The screen of this run (see prefs() for how slots work).
Screen& screen();

/// Makes `s` (not owned; nullptr for none) current; returns the one it replaces.
Screen* SetCurrent(Screen* s);

}  // namespace engine
