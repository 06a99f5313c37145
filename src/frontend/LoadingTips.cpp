#include "frontend/LoadingTips.h"

#include <string>

#include "engine/Scene.h"

void LoadingTips::OnEnable() {
    engine::ui::LocalizedText* text = tipTxt.get();
    if (!text) return;
    const int index = scene().random().Range(0, kTipCount);
    text->setTerm("tip" + std::to_string(index + 1));
}
