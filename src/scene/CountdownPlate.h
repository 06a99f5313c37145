#pragma once
// The plates of the playing screen's countdowns (the three timed powers, the
// maze's clock and the speed boost), stacked up from the middle of the
// screen's foot, where no layout of the on-screen controls puts a button over
// them. Only the plates shown take a place in the stack, so that one running
// countdown always stands lowest, well under the vehicle.

#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}

/// A countdown's plate on `playPanel`, hidden, above the plates made before
/// it; the countdown's text on it is what is returned.
engine::ui::Text& CountdownPlate(engine::Transform& playPanel, const std::string& name);
