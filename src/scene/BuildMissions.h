#pragma once
// The missions in the scene: the mission list with its banner on the playing
// screen, the mission board inside the stations' mission panel, the daily
// reward calendar, and the desktop's achievements screen opened from the
// board. Also reads their configuration and adds their play-script fields.
//
// Needs in the scene: the HUD (BuildHudScreen) and the stations
// (BuildStations: the mission board goes in its mission panel); the leaderboard
// adapter and the sound manager are looked up when used.

#include <filesystem>
#include <string>

struct GameAssets;
struct HudScreen;
struct StationsScreen;

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

/// Reads missions.json and daily.json into `assets` (after the game services'
/// ids); false with the first problem in `error`.
bool LoadMissionAssets(const std::filesystem::path& configDir, GameAssets& assets,
                       std::string* error);

void BuildMissions(engine::Scene& scene, const GameAssets& assets, const HudScreen& hud,
                   const StationsScreen& stations);

/// "missions" (every mission's name, collect, total, reward and completion),
/// "missionData" (the counters the save keeps), "achievement" (the id last
/// reported), "missionBoard" and "achievementsScreen" (open or not) and
/// "dailyReward" (the day, 1 while its coins wait, the panel on screen).
void AddMissionDumpFields(engine::ScriptRunner& script);
