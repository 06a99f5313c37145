/*
 * Checks the drawn pictures by their pixels: that they are visible, distinct, repeatable and fit
 * for the way they are tiled or stretched. Most tests fetch an image by name or game number and
 * compare raw RGBA bytes; those about numbering compare addresses instead, to prove that two
 * look-ups end at the very same picture. The seam and stretch tests share one measure, the largest
 * channel difference between two pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "art/Sprites.h"
#include "art/TileArt.h"
#include "engine/Log.h"

namespace {

using engine::Image;

// Four bytes make a pixel and alpha is the fourth, hence the start at 3. Any alpha above 0 counts,
// so a faint pixel with alpha 1 is included: alphas 0, 1 and 255 give 2.
int OpaquePixels(const Image& img) {
    int n = 0;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 0;
    return n;
}

// Returns the largest difference on any one channel, alpha included, not the sum: (10, 20, 30,
// 255) against (12, 20, 25, 255) gives 5. The coordinates must lie inside the image.
int ChannelGap(const Image& img, int x0, int y0, int x1, int y1) {
    int worst = 0;
    for (int k = 0; k < 4; ++k)
        worst = std::max(worst, std::abs(img.pixel(x0, y0)[k] - img.pixel(x1, y1)[k]));
    return worst;
}

TEST(Sprites, EveryTileContentHasItsOwnOpaqueTile) {
    std::vector<const Image*> tiles;
    for (int t = 0; t < art::kTileContentCount; ++t) {
        const Image& img = art::TileSprite(t);
        ASSERT_EQ(img.width, art::kTileSize) << art::TileContentName(t);
        ASSERT_EQ(img.height, art::kTileSize) << art::TileContentName(t);
        // A tile covers its whole cell: the tint recipe relies on it.
        EXPECT_EQ(OpaquePixels(img), art::kTileSize * art::kTileSize) << art::TileContentName(t);
        // Keeps the address, not a copy, so the references from TileSprite must stay valid while
        // later tiles are fetched.
        tiles.push_back(&img);
    }
    // Starting b at a + 1 compares each pair once and no tile with itself.
    for (std::size_t a = 0; a < tiles.size(); ++a)
        for (std::size_t b = a + 1; b < tiles.size(); ++b)
            EXPECT_NE(tiles[a]->rgba, tiles[b]->rgba)
                << art::TileContentName(static_cast<int>(a)) << " looks like "
                << art::TileContentName(static_cast<int>(b));
    // Neither the surface row nor the tunnel may pass for a content.
    for (const char* extra : {"tile/top", "tile/tunnel"})
        for (const Image* t : tiles) EXPECT_NE(art::Sprite(extra).rgba, t->rgba) << extra;
}

// Equal addresses show that -1 and 34 fall back to the picture of content 0. Names do not fall
// back: 33 still has one, while 34 gives an empty text.
TEST(Sprites, OutOfRangeContentDrawsEarthAsTheMineTreatsIt) {
    EXPECT_EQ(&art::TileSprite(-1), &art::TileSprite(0));
    EXPECT_EQ(&art::TileSprite(34), &art::TileSprite(0));
    EXPECT_EQ(art::TileContentName(5), "Osmium");
    EXPECT_EQ(art::TileContentName(33), "erbium_tile");
    EXPECT_EQ(art::TileContentName(34), "");
}

TEST(Sprites, EveryCatalogueNameDrawsAVisibleSpriteWithASanePivot) {
    const auto& names = art::SpriteNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& n : names) {
        const Image& img = art::Sprite(n);
        ASSERT_FALSE(img.empty()) << n;
        // The cast comes first so that the whole product is computed as size_t rather than int.
        EXPECT_EQ(img.rgba.size(), static_cast<std::size_t>(img.width) * img.height * 4) << n;
        // At least a fiftieth of the area must show: a 100 by 50 sprite needs more than 100
        // visible pixels.
        EXPECT_GT(OpaquePixels(img), img.width * img.height / 50) << n << " is nearly invisible";
        const art::SpriteInfo* info = art::FindSpriteInfo(n);
        ASSERT_NE(info, nullptr) << n;
        EXPECT_EQ(info->name, n);
        EXPECT_GE(info->pivot.x, 0) << n;
        // The pivot is in pixels and may sit on the far edge, so a value equal to the width is
        // accepted.
        EXPECT_LE(info->pivot.x, img.width) << n;
        EXPECT_GE(info->pivot.y, 0) << n;
        EXPECT_LE(info->pivot.y, img.height) << n;
        // The borders on both sides must leave a middle to stretch: with a shorter side of 32 the
        // border can be at most 15.
        EXPECT_LT(info->border * 2, std::min(img.width, img.height)) << n;
    }
}

// DrawSprite's result is compared byte for byte with what Sprite returns, so drawing must depend
// on nothing but the name.
TEST(Sprites, SameBytesEveryTimeTheyAreDrawn) {
    for (const char* n :
         {"tile/Diamond", "tile/newStone2", "vehicle/body_2", "station/sell", "bg/layer2",
          "fx/explosion_2", "item/bignuke", "hud/fuel_dial", "ui/panel", "icon/coin"}) {
        const Image again = art::DrawSprite(n);
        EXPECT_EQ(again.rgba, art::Sprite(n).rgba) << n;
    }
}

TEST(Sprites, UnknownNameIsEmptyAndLoggedOnce) {
    engine::log::Capture capture;
    EXPECT_TRUE(art::Sprite("tile/Kryptonite").empty());
    EXPECT_TRUE(art::Sprite("tile/Kryptonite").empty());
    EXPECT_TRUE(art::DrawSprite("tile/Kryptonite").empty());
    EXPECT_EQ(art::FindSpriteInfo("tile/Kryptonite"), nullptr);
    const std::string& text = capture.text();
    const auto first = text.find("Kryptonite");
    ASSERT_NE(first, std::string::npos);
    // Four look-ups of the same missing name, through three different functions, may leave the
    // name in the log just once. A single message that mentions it twice would fail as well.
    EXPECT_EQ(text.find("Kryptonite", first + 1), std::string::npos);
}

// Item, power and heat numbers out of range give an empty image. Vehicle looks and drill frames
// behave differently: look 9 ends at the last body, and frames wrap in both directions, so
// kDrillFrames + 1 is frame 1 and -1 is the last frame.
TEST(Sprites, TypedLookUpsFollowTheGameNumbering) {
    EXPECT_EQ(&art::ItemIcon(0), &art::Sprite("item/pulse"));
    EXPECT_EQ(&art::ItemIcon(6), &art::Sprite("item/bignuke"));
    EXPECT_TRUE(art::ItemIcon(7).empty());
    EXPECT_TRUE(art::ItemIcon(-1).empty());
    EXPECT_EQ(&art::PowerIcon(4), &art::Sprite("power/supercharge"));
    EXPECT_TRUE(art::PowerIcon(5).empty());
    EXPECT_EQ(&art::HeatLayer(6), &art::Sprite("hud/heat_6"));
    EXPECT_TRUE(art::HeatLayer(7).empty());
    EXPECT_EQ(&art::VehicleBody(9), &art::Sprite("vehicle/body_2"));
    EXPECT_EQ(&art::VehicleDrill(1, art::kDrillFrames + 1), &art::VehicleDrill(1, 1));
    EXPECT_EQ(&art::VehicleDrill(1, -1), &art::VehicleDrill(1, art::kDrillFrames - 1));
    EXPECT_EQ(&art::VehicleTyre(0), &art::Sprite("vehicle/tyre_0"));
}

// Each frame is compared with the one before it, hence the loops from 1. A repeated neighbour
// would make the animation appear to pause.
TEST(Sprites, AnimationFramesAndLooksDiffer) {
    for (int look = 0; look < art::kVehicleLooks; ++look)
        for (int f = 1; f < art::kDrillFrames; ++f)
            EXPECT_NE(art::VehicleDrill(look, f).rgba, art::VehicleDrill(look, f - 1).rgba)
                << look << " " << f;
    EXPECT_NE(art::VehicleBody(0).rgba, art::VehicleBody(1).rgba);
    EXPECT_NE(art::VehicleBody(1).rgba, art::VehicleBody(2).rgba);
    for (const char* fx : {"dust_earth", "dust_stone", "smoke_earth", "smoke_stone", "explosion",
                           "sonar", "laser_hit"})
        for (int f = 1; f < art::kEffectFrames; ++f)
            EXPECT_NE(art::Sprite("fx/" + std::string(fx) + "_" + std::to_string(f)).rgba,
                      art::Sprite("fx/" + std::string(fx) + "_" + std::to_string(f - 1)).rgba)
                << fx << " " << f;
    for (int f = 1; f < art::kCoinFrames; ++f)
        EXPECT_NE(art::Sprite("pickup/maze_coin_" + std::to_string(f)).rgba,
                  art::Sprite("pickup/maze_coin_" + std::to_string(f - 1)).rgba)
            << f;
}

// Textures that repeat must meet themselves at the wrap: the jump across the edge is no
// bigger than the roughest step between neighbours inside.
TEST(Sprites, RepeatingTexturesWrapWithoutASeam) {
    struct Case {
        const char* name;
        // Set for textures that also repeat downwards; the others are checked from left to right
        // only.
        bool vertical;
    };
    for (const Case c : {Case{"tile/tunnel", true}, Case{"bg/underground", true},
                         Case{"bg/main", false}, Case{"bg/layer1", false}, Case{"bg/layer2", false},
                         Case{"bg/layer3", false}, Case{"surface/ground", false}}) {
        const Image& img = art::Sprite(c.name);
        int inside = 0, across = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 1; x < img.width; ++x)
                inside = std::max(inside, ChannelGap(img, x - 1, y, x, y));
            // The last pixel of a row against the first of the same row, which are neighbours once
            // the texture repeats.
            across = std::max(across, ChannelGap(img, img.width - 1, y, 0, y));
        }
        EXPECT_LE(across, inside) << c.name << " left-right";
        if (!c.vertical) continue;
        // Both measures start again, or the roughness found along the rows would loosen the limit
        // for the columns.
        inside = across = 0;
        for (int x = 0; x < img.width; ++x) {
            for (int y = 1; y < img.height; ++y)
                inside = std::max(inside, ChannelGap(img, x, y - 1, x, y));
            across = std::max(across, ChannelGap(img, x, img.height - 1, x, 0));
        }
        EXPECT_LE(across, inside) << c.name << " top-bottom";
    }
}

// A 9-slice stretches the middle: along the stretched direction the middle must be flat.
TEST(Sprites, NineSliceMiddlesStretchWithoutSmearing) {
    struct Case {
        const char* name;
        bool stretchX, stretchY;
    };
    for (const Case c :
         {Case{"ui/panel", true, true}, Case{"ui/button", true, false},
          Case{"ui/button_pressed", true, false}, Case{"ui/button_disabled", true, false},
          Case{"ui/input", true, false}, Case{"ui/scroll_track", false, true},
          Case{"ui/scroll_thumb", false, true}}) {
        const Image& img = art::Sprite(c.name);
        // Width in pixels of the fixed edge. Column b and row b are therefore the first of the
        // stretched middle and serve as the reference below.
        const int b = art::FindSpriteInfo(c.name)->border;
        ASSERT_GT(b, 0) << c.name;
        // With width 32 and border 10, columns 11 to 21 are compared with column 10. The flag sits
        // in the inner loop's condition, so a sprite that does not stretch this way runs no checks
        // here. A difference of 1 per channel is tolerated.
        for (int y = 0; y < img.height; ++y)
            for (int x = b + 1; c.stretchX && x < img.width - b; ++x)
                ASSERT_LE(ChannelGap(img, b, y, x, y), 1)
                    << c.name << " row " << y << " column " << x;
        for (int x = 0; x < img.width; ++x)
            for (int y = b + 1; c.stretchY && y < img.height - b; ++y)
                ASSERT_LE(ChannelGap(img, x, b, x, y), 1)
                    << c.name << " column " << x << " row " << y;
    }
}

// State 0 is dark and opaque, 1 nearly white and opaque, and 2 fully transparent, so a drilled
// tile vanishes. Colour parts run to 1, which makes 3 the brightest sum. The minimap loops start
// at content 1, leaving content 0 out of the comparison.
TEST(Sprites, TintsHideRevealAndClearTiles) {
    const engine::Color hidden = art::TileTint(0), revealed = art::TileTint(1),
                        drilled = art::TileTint(2);
    EXPECT_LT(hidden.r + hidden.g + hidden.b, 0.5f);
    EXPECT_EQ(hidden.a, 1.f);
    EXPECT_GT(revealed.r + revealed.g + revealed.b, 2.5f);
    EXPECT_EQ(revealed.a, 1.f);
    EXPECT_EQ(drilled.a, 0.f);
    // An unknown state counts as hidden, so it does not uncover a tile.
    EXPECT_EQ(art::TileTint(7), hidden);
    // Minimap dots tell contents apart.
    for (int a = 1; a < art::kTileContentCount; ++a)
        for (int b = a + 1; b < art::kTileContentCount; ++b)
            EXPECT_NE(art::MinimapColor(a), art::MinimapColor(b)) << a << " " << b;
    EXPECT_NE(art::MinimapTint(0), art::MinimapTint(2));
}

}  // namespace
