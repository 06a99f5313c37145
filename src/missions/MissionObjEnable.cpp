/*
 * Fills one mission board entry from a Missions record and plays its press sound. Its widgets are
 * looked up by object id on every call, and one that isn't found is skipped.
 */
#include "missions/MissionObjEnable.h"

#include <charconv>
#include <string>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"
#include "missions/Missions.h"

namespace {

template <class C>
C* Part(engine::Scene& scene, engine::ObjectId id) {
    engine::GameObject* g = scene.Find(id);
    return g ? g->GetComponent<C>() : nullptr;
}

}  // namespace

void MissionObjEnable::SetMissonName(const Missions& mission) {
    const std::string& name = gameObject().name();
    int parsed = -1;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    // The whole name must be a number that fits an int: "12" gives 12, while "12a", an empty name
    // or an overflow gives -1.
    index = ec == std::errc() && end == name.data() + name.size() ? parsed : -1;

    // The text is fetched on every call, so calling again after a language change refreshes the
    // title.
    if (auto* t = Part<engine::ui::Text>(scene(), missionTitle)) {
        t->text = engine::localization().Get(mission.missionName);
    }
    if (auto* t = Part<engine::ui::Text>(scene(), missionRewardTxt)) {
        t->text = "$ " + std::to_string(mission.reward);
    }
    if (auto* fill = Part<engine::ui::Image>(scene(), missionFill)) {
        fill->setFillAmount(mission.Progress());
    }
    if (engine::GameObject* mark = scene().Find(completeMark)) mark->SetActive(mission.isComplete);
}

void MissionObjEnable::ClickOnMission() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}
