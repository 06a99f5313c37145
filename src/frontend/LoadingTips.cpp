/*
 * Picks a random index into the tip table on each enable and hands that entry to the text as its
 * term.
 */
#include "frontend/LoadingTips.h"

#include <string>

#include "engine/Scene.h"
#include "hud/GameMessagesManage.h"

void LoadingTips::OnEnable() {
    engine::ui::LocalizedText* text = tipTxt.get();
    if (!text) return;
    const auto& tips = GameMessagesManage::tipMessage;
    const int index = scene().random().Range(0, static_cast<int>(tips.size()));
    text->setTerm(std::string(tips[static_cast<std::size_t>(index)]));
}
