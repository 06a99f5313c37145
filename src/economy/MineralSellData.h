#pragma once
// One row of the selling panel's list: objects with a ui::Text each.

#include "engine/ObjectId.h"

struct MineralSellData {
    engine::ObjectId mineralNameTxt;  // the mineral's name, written when the panel is built
    engine::ObjectId mineralQuantityTxt;
    engine::ObjectId mineralValueTxt;
    engine::ObjectId mineralTotalTxt;
};
