#pragma once
// The reward for a gem tile. A single instance, reached through `instance`.

#include "engine/Component.h"

class GemManage : public engine::Component {
  public:
    static GemManage* instance;

    void Awake() override;
    void OnDestroy() override;

    /// The vehicle took a gem of content number `mineIndex`. Gems 17 to 21
    /// pay their price from GemData (through GuiManage::AddMoney), count one
    /// gem for the missions (code 16) and ask for the 7-second gem pop-up —
    /// which may be skipped while another is up; the coins never are. Any
    /// other number, osmium (5) among them, does nothing.
    void GemPopUpShow(int mineIndex);
};
