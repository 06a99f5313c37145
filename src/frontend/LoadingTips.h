#pragma once
// A loading screen's tip: each time it is shown, one of the four tips
// ("tip1" to "tip4"), picked at random, in the current language.

#include "engine/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/LocalizedText.h"

class LoadingTips : public engine::Component {
  public:
    static constexpr int kTipCount = 4;

    engine::ui::ComponentRef<engine::ui::LocalizedText> tipTxt;

    void OnEnable() override;
};
