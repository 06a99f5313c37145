#pragma once
// The on-screen direction controls of the playing screen in their layouts,
// and the pause menu's settings.
//
// Layouts (1280 x 720 canvas; the item bar keeps the right edge):
//   pad 0      the standard pad: a cross of the four arrows, bottom left
//   pad 1      the two-thumb pad: left and right bottom left, up and down
//              bottom right
//   full       the screen is four zones around the vehicle in the middle:
//              the left and right thirds drive sideways, the middle column's
//              upper half up (`top_fullBtn`) and its lower half down; four
//              arrow hints fade out as the layout appears
//   divided    the screen's left and right halves drive sideways, with the
//              up and down arrows of its own pad bottom right (pad 0) or
//              bottom left (pad 1)
// The areas lie behind every other control of the playing screen; the pads
// lie in front. Each direction control is a button with the handler name of
// the vehicle operation it drives ("UpClick", "DownClick", "LeftClick",
// "RightClick"), so play scripts press it by that name.
//
// The pause menu gains a settings panel beside its buttons: the tune, the
// effects, vibration, the on-screen pad and its standard layout (the pad's
// position controls), and the three control types.
//
// And the smoke from the vehicle's exhaust pipe.
//
// Needs the playing screen (BuildHudScreen) with its pause menu, and the
// vehicle's pictures ("vehicleLook").

namespace engine {
class Scene;
}

struct HudScreen;

/// Builds both on the playing screen of `hud`; every layout starts hidden
/// (the start of play lays them out).
void BuildControls(engine::Scene& scene, const HudScreen& hud);
