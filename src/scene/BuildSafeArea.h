#pragma once
// The playing screen inside the screen's safe area: the HUD canvas's screens
// (gauges, counters, the pause button, the station bay, the pop-ups) move
// under one UISafeArea rectangle, so that no control lies under a notch or a
// rounded corner; the pause menu's and the saving overlay's shades reach
// back over the whole screen, and a dark strip covers the notch's side.

struct HudScreen;

namespace engine {
class Scene;
}

/// After BuildHudScreen: everything on the HUD canvas goes under the safe area.
void BuildSafeArea(engine::Scene& scene, const HudScreen& hud);
