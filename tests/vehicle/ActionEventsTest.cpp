/*
 * Checks the game's static action events: raising one calls its current listeners before the raise
 * returns, in the order they subscribed and with the values passed. Listeners belong to no object,
 * so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vehicle/ActionEvents.h"

namespace {

class ActionEventsTest : public ::testing::Test {
  protected:
    void SetUp() override { ActionEvents::Reset(); }
    // The listeners hold references to locals of the test body, which are gone by now; one left
    // behind would write to dead memory when a later test raises its event.
    void TearDown() override { ActionEvents::Reset(); }
};

}  // namespace

TEST_F(ActionEventsTest, RaisingWithNoListenerDoesNothing) {
    ActionEvents::OnPlayerDrillAction();
    ActionEvents::OnBuyClickAction(3, 2);
    int later = 0;
    ActionEvents::SubscribeOnPlayerDrill([&] { ++later; });
    EXPECT_EQ(later, 0);  // an earlier raise is not replayed to a later listener
}

TEST_F(ActionEventsTest, OnePurchaseReachesBothListenersOnceWithItsValues) {
    std::vector<std::string> heard;
    ActionEvents::SubscribeOnBuyClick([&](int part, int level) {
        heard.push_back("shop " + std::to_string(part) + "/" + std::to_string(level));
    });
    ActionEvents::SubscribeOnBuyClick([&](int part, int level) {
        heard.push_back("vehicle " + std::to_string(part) + "/" + std::to_string(level));
    });
    ActionEvents::OnBuyClickAction(3, 2);
    // Comparing the whole list checks order, values and that each listener was called just once.
    EXPECT_EQ(heard, (std::vector<std::string>{"shop 3/2", "vehicle 3/2"}));
}

TEST_F(ActionEventsTest, EachEventReachesOnlyItsOwnListenersInSubscriptionOrder) {
    std::string heard;
    ActionEvents::SubscribeOnPlayerTyreMove([&] { heard += "tyre1 "; });
    ActionEvents::SubscribeOnPlayerTyreMove([&] { heard += "tyre2 "; });
    ActionEvents::SubscribeOnPlayerTyreStop([&] { heard += "stop "; });
    ActionEvents::SubscribeOnPlayerDrill([&] { heard += "drill "; });
    ActionEvents::SubscribeOnPlayerDrillStop([&] { heard += "drillstop "; });
    // Raised in another order than subscribed, so the text shows that the raises set the order
    // between events.
    ActionEvents::OnPlayerTyreAction();
    ActionEvents::OnPlayerDrillAction();
    ActionEvents::OnPlayerTyreStopAction();
    ActionEvents::OnPlayerDrillStopAction();
    EXPECT_EQ(heard, "tyre1 tyre2 drill stop drillstop ");
}

TEST_F(ActionEventsTest, UnsubscribedListenerHearsNoMore) {
    int a = 0, b = 0;
    const auto ticket = ActionEvents::SubscribeOnPlayerDrill([&] { ++a; });
    ActionEvents::SubscribeOnPlayerDrill([&] {
        ++b;
        // The first raise calls both listeners, then drops the first: a is 1, b is 1. The second
        // raise reaches only this one, which hands in the same ticket again, and b becomes 2.
        ActionEvents::UnsubscribeOnPlayerDrill(ticket);  // leaving during a raise is safe
    });
    ActionEvents::OnPlayerDrillAction();
    ActionEvents::OnPlayerDrillAction();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}
