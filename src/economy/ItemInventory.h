#pragma once
// The item bar of the playing screen: how many of each consumable the player
// owns, and the seven buttons (and keys 1 to 7, and the pad's buttons) that
// use one. Items work only below the surface; on the surface, or with none
// left, a press only clicks. What each does:
//   pulse       a sonar sweep reveals every tile within 9 of the vehicle
//   repair kit  the hull mended in full      fuel pack  the tank filled
//   speed boost 10 seconds at the boosted speed (a second use restarts them)
//   teleport    the tile last entered becomes the teleport hub's destination
//   semi nuke   destroys every tile within 4 of the vehicle, uncovering the
//               valuables and the ring at 5; the camera shakes
//   big nuke    the same within 7, the ring at 8
// A single instance, reached through `instance`, on an object that is never
// hidden, so that a running boost counts down whatever is on screen.

#include <array>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

namespace engine {
class Input;
}

class NewGridRowContainer;

class ItemInventory : public engine::Component {
  public:
    static ItemInventory* instance;

    /// The count on each item button, in item order.
    std::array<engine::ui::ComponentRef<engine::ui::Text>, 7> ttlItemTxt;
    /// The running speed boost's countdown ("Speed boost 7s"); empty when none runs.
    engine::ui::ComponentRef<engine::ui::Text> speedCounterTxt;
    /// Seconds left of the speed boost.
    int speedTimer = 10;

    void Awake() override;
    void OnDestroy() override;

    /// Writes all seven counts (after a purchase, a reward or a load).
    void OpenInventory();

    // The seven item buttons.
    void UsePulseItem();
    void UseRepairItem();
    void UseFuelPackItem();
    void UseSpeedItem();
    void UseTelePortItem();
    void UseSemiNukeItem();
    void UseBigNukeItem();

    /// The speed boost's countdown: once a second the text, until 0 ends the boost.
    engine::Routine SpeedCountDown();

  private:
    /// The click, the guards and one of `item` spent; false when the press
    /// uses nothing. `before` runs just before the count is lowered.
    template <class Before>
    bool Spend(int item, const Before& before);
    bool Spend(int item);
    void ShowCount(int item);
    void Nuke(int item, int range, int blastType);
    static NewGridRowContainer* MineGrid(const char* item);

    engine::Input* input_ = nullptr;  // the input it listens to, for leaving it again
    int token_ = 0;
};
