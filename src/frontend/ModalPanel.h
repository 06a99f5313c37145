#pragma once
// A panel that holds the player's attention while it is on screen: a message
// waiting for its Continue, a station's panel, the pause menu, the calendar,
// an advertisement. While any one is shown the vehicle takes no driving
// input (its held directions are let go, as a finger leaves the pad to press
// Continue), and Escape or the pad's back button presses the back control of
// the one in front, as the player's click on it would.
//
// Put on the panel's root object. A panel that slides in and out rests off
// screen at `restPosition` (its RectTransform's anchored position) and counts
// as shown whenever it is away from there; any other panel is shown while it
// is active.

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Scene;
namespace ui {
class Selectable;
}
}  // namespace engine

class ModalPanel : public engine::Component {
  public:
    /// Where a sliding panel rests hidden; nullopt for one that is shown and
    /// hidden by switching it on and off.
    std::optional<engine::Vec2> restPosition;
    /// Where a sliding panel stands once it is in; the back control is
    /// pressed only then (not while it slides).
    engine::Vec2 shownPosition{0, 0};
    /// Handler of the control that closes the panel (its close button, its
    /// Continue, Resume), looked up under the panel; empty for a panel the
    /// player waits out (the saving overlay, the loading screens).
    std::string backHandler;

    void Awake() override;
    void OnDestroy() override;

    /// On screen, or sliding in or out.
    bool IsShown() const;

    /// Whether any panel of `scene` is shown.
    static bool AnyShown(const engine::Scene& scene);
    /// The shown panel drawn in front of the others (higher canvas first, then
    /// later in the hierarchy), or nullptr.
    static ModalPanel* Front(const engine::Scene& scene);

    /// Presses the back control as a click would, when the panel stands in
    /// place and the control can be pressed; false otherwise.
    bool PressBack();

  private:
    engine::ui::Selectable* BackControl() const;
};
