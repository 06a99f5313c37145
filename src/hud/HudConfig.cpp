#include "hud/HudConfig.h"

#include "engine/ConfigFile.h"
#include "hud/GuiManage.h"

namespace {

std::optional<HudConfig> Read(const engine::ConfigFile& file, std::string* error) {
    const engine::ConfigFile::Node gui = file.root().Object("GuiManage");
    HudConfig config;
    config.RefuelPrice = gui.FloatAbove("RefuelPrice", 0);
    config.RepairPrice = gui.FloatAbove("RepairPrice", 0);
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
