#pragma once
// The plates of the playing screen's countdowns (the three timed powers and
// the maze's clock), stacked up from the middle of the screen's foot, where no
// layout of the on-screen controls puts a button over them.

#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}

/// A countdown's plate on `playPanel`, hidden, at `slot` (0 lowest); the
/// countdown's text on it is what is returned.
engine::ui::Text& CountdownPlate(engine::Transform& playPanel, const std::string& name, int slot);
