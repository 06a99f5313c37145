#pragma once
// The direction hints of the full-screen control mode: when shown, the four
// pictures fade out over 1.5 seconds of real time (they fade in a paused game
// too), and 1.55 seconds later the playing screen switches the top button
// for the vehicle's depth. Hiding stops the fade and puts the hints back,
// white at 0.55 opacity, for the next time.

#include <array>

#include "engine/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"

class FullScreenAnim : public engine::Component {
  public:
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kRestAlpha = 0.55f;
    static constexpr float kTopControllerDelay = 1.55f;

    std::array<engine::ui::ComponentRef<engine::ui::Image>, 4> pictures;

    void OnEnable() override;
    void OnDisable() override;
};
