#pragma once
// Settings of the in-game screen, from assets/config/hud.json:
//   { "GuiManage": { "RefuelPrice": 0.5,    coins per missing fuel unit
//                    "RepairPrice": 1.5 } } coins per missing hull point
// Both prices must be above 0: a refuel or a repair is never free, and a
// price below 0 would pay the player for a game over.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class GuiManage;

struct HudConfig {
    static constexpr const char* kFileName = "hud.json";

    float RefuelPrice = 0;
    float RepairPrice = 0;

    /// Reads the file; nullopt with "<file>: <field>: <what was expected>" in
    /// `error` when it cannot be read or a field is missing or malformed.
    static std::optional<HudConfig> Load(const std::filesystem::path& file, std::string* error);
    /// The same for text in memory; `fileName` names it in messages.
    static std::optional<HudConfig> Parse(std::string_view text, std::string fileName,
                                          std::string* error);

    void Apply(GuiManage& gui) const;
};
