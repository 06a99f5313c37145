#pragma once
// A loading screen's tip: each time it is shown, one of the tips of the
// message table (GameMessagesManage::tipMessage), picked at random, in the
// current language.

#include "engine/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/LocalizedText.h"

class LoadingTips : public engine::Component {
  public:
    engine::ui::ComponentRef<engine::ui::LocalizedText> tipTxt;

    void OnEnable() override;
};
