/*
 * Maps sprite names to drawing functions and hands out the finished pictures. The first lookup
 * builds a registry of names, pivots, borders and draw callbacks, but draws nothing. Sprite finds
 * the entry and draws its picture on first request, then keeps it in a cache, while DrawSprite
 * makes a new picture on each call and leaves the cache alone. The helpers for tiles, icons and
 * vehicle parts turn numbers into names and go through Sprite, so they share that cache. The table
 * of entries is fixed once built, and a mutex guards the cache.
 */
#include "art/Sprites.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "art/EffectArt.h"
#include "art/HudArt.h"
#include "art/IconArt.h"
#include "art/SurfaceArt.h"
#include "art/TileArt.h"
#include "art/UiArt.h"
#include "art/VehicleArt.h"
#include "engine/Log.h"

namespace art {

using engine::Image;

namespace {

// The order matters: the index is both the position given to ItemIcon and the number passed to
// DrawItemIcon. The list must hold kItemCount names, since a shorter one would leave null pointers
// for ItemName to read.
constexpr const char* kItems[kItemCount] = {"pulse",    "repair",   "fuelpack", "speed",
                                            "teleport", "seminuke", "bignuke"};
constexpr const char* kPowers[kPowerCount] = {"sonar", "laser", "upgrade", "maze", "supercharge"};

// Registration and lookup both build their names through these helpers, so the two spellings
// cannot drift apart. Position 1 gives "item/repair".
std::string ItemName(int i) { return std::string("item/") + kItems[i]; }
std::string PowerName(int i) { return std::string("power/") + kPowers[i]; }
std::string HeatName(int i) { return "hud/heat_" + std::to_string(i); }

// What the registry knows about a sprite: the info that callers may read, and the callback that
// paints it on demand.
struct Entry {
    SpriteInfo info;
    std::function<Image()> draw;
};

// Filled completely by its constructor and not extended afterwards. Lookups and the pointers they
// return rely on that, because another Add could move the entries in memory.
class Registry {
  public:
    Registry() {
        const float t = kTileSize * 0.5f;
        // The callbacks run long after these loops have ended, so they capture the loop values by
        // copy. A capture by reference would dangle.
        for (int i = 0; i < kTileContentCount; ++i)
            Add("tile/" + std::string(TileContentName(i)), {t, t}, [i] { return DrawTile(i); });
        Add("tile/top", {t, t}, [] { return DrawTopTile(); });
        Add("tile/tunnel", {t, t}, [] { return DrawTunnel(kTileSize); });
        for (int look = 0; look < kVehicleLooks; ++look) {
            Add(VehicleBodyName(look), {80, 56}, [look] { return DrawVehicleBody(look); });
            for (int f = 0; f < kDrillFrames; ++f)
                Add(VehicleDrillName(look, f), {6, 24},
                    [look, f] { return DrawVehicleDrill(look, f, kDrillFrames); });
            Add(VehicleTyreName(look), {18, 18}, [look] { return DrawVehicleTyre(look); });
        }
        Add("surface/sky", {256, 256}, [] { return DrawSky(); });
        Add("surface/ground", {128, 0}, [] { return DrawGround(); });
        const std::pair<const char*, StationKind> stations[] = {{"mission", StationKind::mission},
                                                                {"upgrade", StationKind::upgrade},
                                                                {"teleport", StationKind::teleport},
                                                                {"sell", StationKind::sell},
                                                                {"bazar", StationKind::bazar}};
        // The name is joined into a new string at once, and only the kind is kept for drawing.
        for (const auto& [name, kind] : stations)
            Add(std::string("station/") + name, {96, 160}, [kind] { return DrawStation(kind); });
        Add("station/teleport_rotor", {48, 48}, [] { return DrawTeleportRotor(); });
        const char* layers[] = {"bg/main", "bg/layer1", "bg/layer2", "bg/layer3"};
        // The position in the list is the layer number handed to the drawing function, so
        // reordering the names would swap the pictures.
        for (int i = 0; i < 4; ++i) Add(layers[i], {0, 0}, [i] { return DrawBackgroundLayer(i); });
        Add("bg/underground", {0, 0}, [] { return DrawTunnel(128); });
        Add("bg/bedrock", {0, 0}, [] { return DrawBedrock(256); });
        const std::pair<const char*, Effect> effects[] = {
            {"dust_earth", Effect::DustEarth},   {"dust_stone", Effect::DustStone},
            {"smoke_earth", Effect::SmokeEarth}, {"smoke_stone", Effect::SmokeStone},
            {"explosion", Effect::Explosion},    {"sonar", Effect::Sonar},
            {"laser_hit", Effect::LaserHit}};
        // Frames are separate sprites numbered from 0, such as "fx/explosion_0". The callback also
        // receives the frame count.
        for (const auto& [name, effect] : effects)
            for (int f = 0; f < kEffectFrames; ++f)
                Add(std::string("fx/") + name + "_" + std::to_string(f), {32, 32},
                    [effect, f] { return DrawEffect(effect, f, kEffectFrames); });
        Add("fx/laser_beam", {0, 8}, [] { return DrawLaserBeam(); });
        for (int i = 0; i < kItemCount; ++i)
            Add(ItemName(i), {32, 32}, [i] { return DrawItemIcon(i); });
        for (int i = 0; i < kPowerCount; ++i)
            Add(PowerName(i), {32, 32}, [i] { return DrawPowerIcon(i); });
        Add("hud/fuel_dial", {64, 64}, [] { return DrawDialFace(false); });
        Add("hud/fuel_needle", {64, 64}, [] { return DrawDialNeedle(false); });
        Add("hud/cargo_dial", {64, 64}, [] { return DrawDialFace(true); });
        Add("hud/cargo_needle", {64, 64}, [] { return DrawDialNeedle(true); });
        Add("hud/hull_frame", {0, 0}, [] { return DrawHullFrame(); });
        Add("hud/hull_fill", {0, 8}, [] { return DrawHullFill(); });
        for (int i = 0; i < kHeatLayers; ++i)
            Add(HeatName(i), {20, 7}, [i] { return DrawHeatLayer(i); });
        Add("hud/warning_health", {48, 48}, [] { return DrawWarning(false); });
        Add("hud/warning_radiation", {48, 48}, [] { return DrawWarning(true); });
        // The last argument is the border stored in the sprite's info; sprites registered without
        // one get 0.
        Add(
            "ui/panel", {48, 48}, [] { return DrawPanel(); }, kPanelBorder);
        Add(
            "ui/button", {48, 24}, [] { return DrawButton(ButtonState::Normal); }, kButtonBorder);
        Add(
            "ui/button_pressed", {48, 24}, [] { return DrawButton(ButtonState::Pressed); },
            kButtonBorder);
        Add(
            "ui/button_disabled", {48, 24}, [] { return DrawButton(ButtonState::Disabled); },
            kButtonBorder);
        Add("ui/toggle_on", {40, 20}, [] { return DrawToggle(true); });
        Add("ui/toggle_off", {40, 20}, [] { return DrawToggle(false); });
        Add(
            "ui/input", {48, 20}, [] { return DrawInputField(); }, kInputBorder);
        Add(
            "ui/scroll_track", {14, 48}, [] { return DrawScrollTrack(); }, kScrollBorder);
        Add(
            "ui/scroll_thumb", {14, 24}, [] { return DrawScrollThumb(); }, kScrollBorder);
        for (int f = 0; f < kCoinFrames; ++f)
            Add("pickup/maze_coin_" + std::to_string(f), {20, 20},
                [f] { return DrawMazeCoin(f, kCoinFrames); });
        Add("pickup/osmium_button", {32, 32}, [] { return DrawOsmiumButton(); });
        Add("icon/coin", {24, 24}, [] { return DrawCoinIcon(); });
        Add("map/vehicle", {32, 32}, [] { return DrawMapMarker(); });
        Add("icon/gem", {24, 24}, [] { return DrawGemIcon(); });
        const std::pair<const char*, Glyph> buttons[] = {
            {"pause", Glyph::Pause},          {"close", Glyph::Close},
            {"arrow_up", Glyph::ArrowUp},     {"arrow_down", Glyph::ArrowDown},
            {"arrow_left", Glyph::ArrowLeft}, {"arrow_right", Glyph::ArrowRight},
            {"check", Glyph::Check},          {"zoom_in", Glyph::ZoomIn},
            {"zoom_out", Glyph::ZoomOut},     {"map", Glyph::Map},
            {"items", Glyph::Items}};
        for (const auto& [name, glyph] : buttons)
            Add(std::string("icon/") + name, {24, 24},
                [glyph] { return DrawRoundButtonIcon(glyph); });
    }

    // Takes no lock, because the index and the entries no longer change after construction.
    // Returns null for an unknown name.
    const Entry* Find(std::string_view name) const {
        const auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

    // The lock is held while drawing, so two threads asking for the same sprite cannot both paint
    // it, and other cached requests wait meanwhile. A draw callback must not call Sprite, as this
    // mutex is not recursive.
    const Image& Get(const Entry& e) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& slot = cache_[e.info.name];
        // A new slot starts out null. If drawing throws, it stays null and the next request tries
        // again.
        if (!slot) slot = std::make_unique<Image>(e.draw());
        return *slot;
    }

    const std::vector<std::string>& names() const { return names_; }

  private:
    void Add(std::string name, engine::Vec2 pivot, std::function<Image()> draw, int border = 0) {
        // The index is taken before the entry is appended, so it equals the new entry's position.
        // The name is moved only in the last step, after both copies are made. With a duplicate
        // name, emplace keeps the first entry, though the name would be listed twice.
        index_.emplace(name, entries_.size());
        names_.push_back(name);
        entries_.push_back({{std::move(name), pivot, border}, std::move(draw)});
    }

    std::vector<Entry> entries_;
    std::vector<std::string> names_;
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, std::size_t, std::less<>> index_;
    // Images sit behind pointers and are never erased, so references handed out by Get stay valid
    // as the cache grows.
    std::map<std::string, std::unique_ptr<Image>> cache_;
    std::mutex mutex_;
};

Registry& TheRegistry() {
    // Never destroyed: a worker thread may still be drawing a picture while
    // the program exits, after the statics made later than the pool are gone.
    static Registry& registry = *new Registry;
    return registry;
}

// Gives the functions that return a reference something lasting to refer to when there is no
// picture.
const Image& EmptyImage() {
    static const Image empty;
    return empty;
}

}  // namespace

const Image& Sprite(std::string_view name) {
    Registry& r = TheRegistry();
    const Entry* e = r.Find(name);
    if (!e) {
        // The warning key contains the sprite name, so one missing sprite does not silence the
        // warning for another.
        engine::log::WarningOnce("art.sprite." + std::string(name),
                                 "art: no sprite named \"" + std::string(name) + "\"");
        return EmptyImage();
    }
    return r.Get(*e);
}

// Draws without the lock or the cache, so the caller owns the result. An unknown name gives an
// empty image and no warning.
Image DrawSprite(std::string_view name) {
    const Entry* e = TheRegistry().Find(name);
    return e ? e->draw() : Image{};
}

// Does not draw the picture. The pointer stays valid for the rest of the run, as the registry is
// never destroyed and its entries do not move.
const SpriteInfo* FindSpriteInfo(std::string_view name) {
    const Entry* e = TheRegistry().Find(name);
    return e ? &e->info : nullptr;
}

const std::vector<std::string>& SpriteNames() { return TheRegistry().names(); }

const Image& TileSprite(int mineralType) {
    // A type with no content name falls back to the tile for content 0 instead of an empty image.
    const std::string_view n = TileContentName(mineralType);
    return Sprite("tile/" + std::string(n.empty() ? TileContentName(0) : n));
}

const Image& ItemIcon(int itemPosition) {
    return itemPosition >= 0 && itemPosition < kItemCount ? Sprite(ItemName(itemPosition))
                                                          : EmptyImage();
}

const Image& PowerIcon(int powerNo) {
    return powerNo >= 0 && powerNo < kPowerCount ? Sprite(PowerName(powerNo)) : EmptyImage();
}

std::string VehicleBodyName(int look) { return "vehicle/body_" + std::to_string(look); }

std::string VehicleDrillName(int look, int frame) {
    return "vehicle/drill_" + std::to_string(look) + "_" + std::to_string(frame);
}

std::string VehicleTyreName(int look) { return "vehicle/tyre_" + std::to_string(look); }

const Image& VehicleBody(int look) {
    // An out-of-range look is clamped to the nearest one, so -1 shows look 0; the icon functions
    // return an empty image instead.
    return Sprite(VehicleBodyName(std::clamp(look, 0, kVehicleLooks - 1)));
}

const Image& VehicleDrill(int look, int frame) {
    // Wraps the frame in both directions, so a running counter can be passed as it is. In C++ the
    // remainder of -1 is -1; adding the frame count makes that the last frame, and the second
    // remainder brings non-negative inputs back into range.
    const int f = ((frame % kDrillFrames) + kDrillFrames) % kDrillFrames;
    return Sprite(VehicleDrillName(std::clamp(look, 0, kVehicleLooks - 1), f));
}

const Image& VehicleTyre(int look) {
    return Sprite(VehicleTyreName(std::clamp(look, 0, kVehicleLooks - 1)));
}

const Image& HeatLayer(int index) {
    return index >= 0 && index < kHeatLayers ? Sprite(HeatName(index)) : EmptyImage();
}

}  // namespace art
