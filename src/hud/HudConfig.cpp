/*
 * Turns the text of the HUD settings into two checked prices and copies them onto GuiManage. Load
 * and Parse differ only in where the text comes from; both end in Read, so the same limits hold.
 */
#include "hud/HudConfig.h"

#include "engine/ConfigFile.h"
#include "hud/GuiManage.h"

namespace {

// Above 0, so a price of 0 is out of range.
constexpr float kMinPrice = 0.01f;
constexpr float kMaxPrice = 100.0f;

std::optional<HudConfig> Read(const engine::ConfigFile& file, std::string* error) {
    const engine::ConfigFile::Node gui = file.root().Object("GuiManage");
    HudConfig config;
    // Coins per unit of fuel or hull: a fill-up or repair costs a few hundred at most.
    config.RefuelPrice = gui.Float("RefuelPrice", kMinPrice, kMaxPrice);
    config.RepairPrice = gui.Float("RepairPrice", kMinPrice, kMaxPrice);
    // Field errors gather in the file, not in the returned floats, so this check must follow both
    // reads.
    if (!file.ok()) {
        if (error) *error = file.error();
        return std::nullopt;
    }
    return config;
}

}  // namespace

std::optional<HudConfig> HudConfig::Load(const std::filesystem::path& file, std::string* error) {
    const auto config = engine::ConfigFile::Load(file, error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

std::optional<HudConfig> HudConfig::Parse(std::string_view text, std::string fileName,
                                          std::string* error) {
    const auto config = engine::ConfigFile::Parse(text, std::move(fileName), error);
    if (!config) return std::nullopt;
    return Read(*config, error);
}

void HudConfig::Apply(GuiManage& gui) const {
    gui.RefuelPrice = RefuelPrice;
    gui.RepairPrice = RepairPrice;
}
