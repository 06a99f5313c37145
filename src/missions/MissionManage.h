#pragma once
// The mission list and the one entry point through which every game event
// reports progress: UpdateMission(code, value), where the code is the kind of
// the missions it concerns plus one (1 to 36). A single instance, reached
// through `instance`.
//
// Progress, completion and the saved counters (`missionData`) are kept here.
// Completed missions wait in `missionCompleteList` for the banner that
// announces them; the banner, the coin reward and the platform achievement
// are the mission board's to add.

#include <vector>

#include "engine/Component.h"
#include "missions/Missions.h"

class MissionManage : public engine::Component {
  public:
    static MissionManage* instance;

    /// All missions in display order (configuration data).
    std::vector<Missions> missionObj;
    /// `collect` of every mission in list order; the save file's mission list.
    std::vector<int> missionData;
    /// List positions of missions completed and not yet announced, oldest first.
    std::vector<int> missionCompleteList;

    void Awake() override;
    void OnDestroy() override;

    /// Counts `value` for the missions of code `CodeIndex` (kind + 1). Codes
    /// outside 1..36 change no mission. Called from every part of the game.
    void UpdateMission(int CodeIndex, int value);

    /// UpdateMission on the scene's mission list; with none in the scene the
    /// report is written to the log as lost.
    static void Report(int CodeIndex, int value);

  private:
    void Completed(int position);
};
