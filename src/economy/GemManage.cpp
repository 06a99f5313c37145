/*
 * Rewards a collected gem: the tile's content number becomes an index into the GemData tables, the
 * price found there is paid, one gem is reported to the missions and the pop-up is requested last.
 */
#include "economy/GemManage.h"

#include <string>

#include "engine/Localization.h"
#include "engine/SingleInstance.h"
#include "hud/GeneralMessagePopUp.h"
#include "hud/GuiManage.h"
#include "missions/MissionManage.h"
#include "world/GemData.h"
#include "world/Minerals.h"

GemManage* GemManage::instance = nullptr;

namespace {
constexpr int kGemMissionCode = Missions::ProgressCode(Missions::GemCollect);
constexpr float kGemPopUpSeconds = 7.f;
}  // namespace

void GemManage::Awake() { engine::ClaimInstance(instance, this); }

void GemManage::OnDestroy() { engine::ReleaseInstance(instance, this); }

void GemManage::GemPopUpShow(int mineIndex) {
    // This range check keeps the index below inside the gem tables: numbers 17 to 21 become 0 to
    // 4.
    if (mineIndex < Minerals::Poudretteite || mineIndex > Minerals::Painite) return;
    const std::string title = engine::localization().Get("gems_title");
    const auto g = static_cast<std::size_t>(mineIndex - Minerals::Poudretteite);
    const std::string message = engine::localization().Get(GemData::gemDetail[g]);
    const int price = GemData::gemPrice[g];
    std::string rewardText = "$";  // no space after the sign on the pop-up
    rewardText += std::to_string(price);

    // Payment and mission progress do not wait for the pop-up, and a missing GuiManage or pop-up
    // skips only its own step.
    if (GuiManage* gui = engine::Needed(GuiManage::instance)) gui->AddMoney(price);
    MissionManage::Report(kGemMissionCode, 1);
    if (GeneralMessagePopUp* popUp = engine::Needed(GeneralMessagePopUp::instance))
        popUp->GemPopUpShow(message, title, rewardText, kGemPopUpSeconds);
}
