#include "missions/MissionManage.h"

#include <string>

#include "engine/Log.h"

MissionManage* MissionManage::instance = nullptr;

namespace {

enum class Rule { AllAdd, FirstAdd, FirstSet, Depth };

constexpr int kDepthCode = 13;
constexpr int kMiningBotCode = 30;

Rule RuleOf(int code) {
    if (code == kDepthCode) return Rule::Depth;
    if (code >= 24 && code <= 29) return Rule::FirstSet;  // the six full-upgrade missions
    switch (code) {
        case 19:
        case 20:
        case 21:
        case 23:
        case 30:
            return Rule::FirstAdd;
        default:
            return Rule::AllAdd;
    }
}

// Each upgrade purchase counts towards the mission for a fully upgraded vehicle.
bool IsChained(int code) { return code >= 24 && code <= 29; }

}  // namespace

void MissionManage::Awake() { instance = this; }

void MissionManage::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MissionManage::UpdateMission(int CodeIndex, int value) {
    if (CodeIndex >= 1 && CodeIndex <= 36) {
        const auto kind = static_cast<Missions::missionType>(CodeIndex - 1);
        const Rule rule = RuleOf(CodeIndex);
        for (std::size_t i = 0; i < missionObj.size(); ++i) {
            Missions& m = missionObj[i];
            if (m.missionIndex != kind) continue;
            const bool first = rule == Rule::FirstAdd || rule == Rule::FirstSet;
            if (!m.isComplete) {
                bool changed = true;
                switch (rule) {
                    case Rule::AllAdd:
                    case Rule::FirstAdd:
                        m.collect += value;
                        break;
                    case Rule::FirstSet:
                        m.collect = value;
                        break;
                    case Rule::Depth:
                        // The deepest depth reached counts; coming back up lowers nothing.
                        changed = m.collect <= value;
                        if (changed) m.collect = value;
                        break;
                }
                // Only an exact hit completes: a counter that jumps past its target does not.
                if (changed && m.collect == m.total) {
                    Completed(static_cast<int>(i));
                    if (IsChained(CodeIndex)) UpdateMission(kMiningBotCode, 1);
                }
            }
            if (first) break;
        }
    }
    missionData.clear();
    for (const Missions& m : missionObj) missionData.push_back(m.collect);
}

void MissionManage::Report(int CodeIndex, int value) {
    if (instance) {
        instance->UpdateMission(CodeIndex, value);
    } else {
        engine::log::Warning("mission progress lost, no mission list in the scene: code " +
                             std::to_string(CodeIndex) + " value " + std::to_string(value));
    }
}

void MissionManage::Completed(int position) {
    Missions& m = missionObj[static_cast<std::size_t>(position)];
    missionCompleteList.push_back(position);
    m.isComplete = true;
    engine::log::Info("mission complete: " + m.missionName + " (reward " +
                      std::to_string(m.reward) + ")");
}
