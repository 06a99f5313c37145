#pragma once
// The mission list and the one entry point through which every game event
// reports progress: UpdateMission(code, value), where the code is the kind of
// the missions it concerns plus one (1 to 36). A single instance, reached
// through `instance`.
//
// A mission completes when its counter hits its target exactly: its coins are
// paid at once, its achievement is reported to the game services, and it
// joins the queue of the banner that slides in and out, one completed mission
// after another. The saved counters (`missionData`) are rebuilt after every
// report; a load hands them back through LoadMissionValue, which pays nothing
// and announces nothing.
//
// The mission board lists the missions as entries (MissionObjEnable) made
// from the template `missionSpawnObj` the first time the board is filled;
// pressing an entry shows its details.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "missions/Missions.h"

class MissionObjEnable;

class MissionManage : public engine::Component {
  public:
    static MissionManage* instance;
    /// The banner sequence is running.
    static bool isMissionShow;

    /// Where the banner rests while shown, and where it waits off screen
    /// (anchored positions on the playing screen).
    static constexpr float kBannerShownY = 0;
    static constexpr float kBannerHiddenY = 1050;

    /// All missions in display order (configuration data).
    std::vector<Missions> missionObj;
    /// `collect` of every mission in list order; the save file's mission list.
    std::vector<int> missionData;
    /// List positions of missions completed and not yet announced, oldest first.
    std::vector<int> missionCompleteList;
    /// The id of the last achievement reported.
    std::string achieveCompleteID;

    // The banner: its panel and texts.
    engine::ObjectId missionPopup;
    engine::ObjectId missionTitle, missionReward, missionDetail;

    // The mission board: the entry template, the entries' parent (the scroll
    // list's content, with its toggle group), the scroll bar, and the detail
    // pane's texts and progress bar.
    std::string missionSpawnObj;
    engine::ObjectId misisonParent;
    engine::ObjectId missionTglGrp;
    engine::ObjectId scrlBar;
    engine::ObjectId firstTgl;
    engine::ObjectId msnTitle, msnDetail, msnPogress, msnFill;
    /// The entries on the board, in list order once filled.
    std::vector<engine::ObjectId> missionObjList;

    void Awake() override;
    void OnDestroy() override;

    /// Counts `value` for the missions of code `CodeIndex` (kind + 1). Codes
    /// outside 1..36 change no mission. Called from every part of the game.
    void UpdateMission(int CodeIndex, int value);
    /// UpdateMission on the scene's mission list; with none in the scene the
    /// report is written to the log as lost.
    static void Report(int CodeIndex, int value);

    /// A new game: every counter 0, then LoadMissionValue().
    void FirstMissionSet();
    /// Progress and completion rebuilt from `missionData` (a new game or a
    /// load). A list from a save shorter than the missions is filled with 0;
    /// counters beyond the last mission (a save from a longer list) are kept
    /// in `missionData` so that saving again loses nothing. The first load
    /// of an installation reports the achievements of completed missions.
    void LoadMissionValue();

    /// The mission board opens: its entries and the detail pane show the
    /// current progress in the current language.
    void MissionPopUp();
    /// Fills the board the first time; later only refreshes its entries.
    void SpawnMissionList();
    /// The entries' titles (and progress) again, after a language change.
    void ChangedMissionLanguage();
    /// The details of the mission at list position `id` (decimal text) in the
    /// detail pane, with the click sound.
    void Test(const std::string& id);

    // The banner sequence.
    void MissionShowPopUp();
    void MissionAnim();
    void MissionRemove();
    /// The player leaves the game for the menu: the banner goes and its steps
    /// stop; missions still queued are announced after the next report.
    void BackGameStopProcess();

  private:
    void Completed(int position, bool chained);
    // Through the game services' adapter (LeaderboardManage).
    void ReportAchievement(const std::string& id);
    void RefreshEntries();
    void ShowDetails(int position);
    MissionObjEnable* Entry(engine::ObjectId id) const;

    int shownMission_ = 0;  // the mission in the detail pane
};
