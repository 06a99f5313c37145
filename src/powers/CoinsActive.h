#pragma once
// The coins of one maze level: after each maze run every coin lies where it
// lay before, shown, with its trigger zone on again.

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class CoinsActive : public engine::Component {
  public:
    std::vector<engine::ObjectId> coinObj;

    void ActiveAgain();
};
