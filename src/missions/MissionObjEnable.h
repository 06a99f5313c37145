#pragma once
// One entry of the mission board: the mission's title, its reward, a progress
// bar and a mark once it is complete. The entry's object is named with the
// decimal list position of its mission.

#include "engine/Component.h"
#include "engine/ObjectId.h"

class Missions;

class MissionObjEnable : public engine::Component {
  public:
    engine::ObjectId missionTitle;
    engine::ObjectId missionRewardTxt;
    engine::ObjectId missionFill;
    engine::ObjectId completeMark;
    /// The mission's list position, from the object's name.
    int index = -1;

    /// Reads `index` from the name and shows the mission's localized title,
    /// its reward and its progress.
    void SetMissonName(const Missions& mission);
    /// The click sound of a press on the entry.
    void ClickOnMission();
};
