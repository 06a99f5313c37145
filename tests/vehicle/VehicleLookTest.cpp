#include <gtest/gtest.h>

#include "vehicle/VehicleLook.h"

// The model poses of the four directions (and the default pose, which is the
// left one) read as the side the vehicle faces.
TEST(VehicleLook, EveryPoseFacesItsDirection) {
    struct Case {
        float x, y;
        int facing;
    };
    const Case cases[] = {{70, 180, 1},  {0, 115, 2},   {0, 250, 3},
                          {280, 180, 4}, {-80, 180, 4}, {0, -110, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(VehicleLook::FacingOf(c.x, c.y), c.facing) << c.x << "," << c.y;
}
