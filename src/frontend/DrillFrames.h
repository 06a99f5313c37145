#pragma once
// A side view of a turning drill on a screen: the image shows the drill's
// frame for the spinner's turn about its forward axis (z), one frame per
// equal part of a turn, as the vehicle in the mine does.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"

class DrillFrames : public engine::Component {
  public:
    engine::ObjectId spinner;         // the object that turns
    std::vector<std::string> frames;  // the drill's pictures, in turning order

    void LateUpdate() override;
};
