#pragma once
// The mine's tiles: one sprite per tile content (the 34 values of
// Minerals.mineralType), the surface row tile, the dug tunnel, and the tints
// and minimap colours the tiles use for their visibility state.

#include <string_view>

#include "engine/Image.h"
#include "engine/Math.h"
#include "tables/TileContent.h"

namespace art {

/// Tiles are square, this many pixels a side; one tile is one grid cell.
inline constexpr int kTileSize = 64;
/// Tile contents are the numbers 0 .. kTileContentCount - 1.
inline constexpr int kTileContentCount = static_cast<int>(TileContent::all.size());

/// The content's enumeration name ("none", "Coal", ... "erbium_tile"); "" when out of range.
std::string_view TileContentName(int mineralType);

/// The tile sprite of a content number: earth with the content drawn on it. Out-of-range
/// numbers draw plain earth, as the mine treats them.
engine::Image DrawTile(int mineralType);

/// Row 0, under the surface: grass and roots over earth (drawn whatever the content).
engine::Image DrawTopTile();

/// A drilled-out cell: the dark tunnel wall. Tiles with itself in both directions;
/// `size` pixels square (kTileSize for a tile, larger for the grid's background quad).
engine::Image DrawTunnel(int size);

/// The solid rock beyond the mine's last row and sides and round the mazes: dark
/// slate with seams and flecks, plainly no earth to drill. Tiles with itself in both
/// directions; `size` pixels square.
engine::Image DrawBedrock(int size);

/// Multiplying tint of a tile by colour index: 0 hidden (dark fog), 1 revealed (full
/// colour, a touch dimmed), 2 drilled (fully transparent: the tunnel background behind
/// the grid shows through; a renderer without alpha draws "tile/tunnel" instead).
/// Out-of-range indices give the hidden tint.
engine::Color TileTint(int colorIndex);

/// Minimap dot of a revealed tile, by content number (the colour the content reads as).
engine::Color MinimapColor(int mineralType);

/// Minimap dot by colour index for hidden (0) and drilled (2) tiles; 1 gives the earth colour.
engine::Color MinimapTint(int colorIndex);

}  // namespace art
