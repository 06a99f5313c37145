#pragma once
// Icons: the seven consumable items, the five special-power buttons and the
// small UI icons (coin, gem, pause, close, the four direction arrows).

#include "art/Glyphs.h"
#include "engine/Image.h"

namespace art {

/// 64x64, item positions 0 pulse, 1 repair kit, 2 fuel pack, 3 speed boost, 4 teleport,
/// 5 semi nuke, 6 big nuke.
engine::Image DrawItemIcon(int itemPosition);
/// 64x64, power numbers 0 sonar, 1 laser, 2 resource upgrade, 3 maze, 4 supercharge.
engine::Image DrawPowerIcon(int powerNo);
/// 48x48 coin.
engine::Image DrawCoinIcon();
/// 40x40 frame of the maze coin turning about its upright axis (frame 0 face on).
engine::Image DrawMazeCoin(int frame, int frames);
/// 64x64 button shown on a drilled osmium tile: the osmium crystal with a collect arrow.
engine::Image DrawOsmiumButton();
/// 48x48 gem.
engine::Image DrawGemIcon();
/// 48x48 round button carrying a symbol (pause, close, arrows).
engine::Image DrawRoundButtonIcon(Glyph g);

/// The vehicle's marker on the minimap and the whole map: a bright pin with a
/// glow, readable over any tile colour.
engine::Image DrawMapMarker();

}  // namespace art
