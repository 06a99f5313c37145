#pragma once
// For the screenshot tests of the game's screens: a headless host that draws
// the way the window does, with the art's pictures registered, and the folder
// the pictures are written to ($MOLTRAX_SHOT_DIR, else the temp directory).

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "art/Sprites.h"
#include "engine/Host.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Textures.h"

inline std::filesystem::path ShotDir() {
    const char* dir = std::getenv("MOLTRAX_SHOT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

/// Opens the host and registers every picture but the effects (and, unless
/// `withTiles`, the mine's tiles, which screens do not show); `drawUi` draws
/// the screen's UI over the world, on a picture of `width` x `height` (the
/// UI is to be laid out for that size too). nullptr with the reason in `error`.
inline std::unique_ptr<engine::Host> OpenScreenshotHost(
    std::function<void(engine::DrawContext&)> drawUi, std::string& error, bool withTiles = false,
    int width = 1280, int height = 720) {
    engine::HostSettings settings;
    settings.headless = true;
    settings.width = width;
    settings.height = height;
    std::unique_ptr<engine::Host> host = engine::Host::Open(settings, error);
    if (!host) return nullptr;
    for (const std::string& name : art::SpriteNames()) {
        if (name.starts_with("fx/") || (!withTiles && name.starts_with("tile/"))) continue;
        if (!engine::textures().Has(name)) engine::textures().Add(name, art::Sprite(name));
    }
    host->SetUiDrawHook(std::move(drawUi));
    return host;
}
