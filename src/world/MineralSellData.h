#pragma once
// One row of the metallurgy site's sell list: the mineral's name, the units
// in the hold, the price of one unit and the row's total. The sell panel
// fills the four texts; the row only holds them.

#include "engine/Component.h"
#include "engine/ObjectId.h"

class MineralSellData : public engine::Component {
  public:
    // Objects with a ui::Text, children of the row.
    engine::ObjectId mineralNameTxt;
    engine::ObjectId mineralQuantityTxt;
    engine::ObjectId mineralValueTxt;
    engine::ObjectId mineralTotalTxt;
};
