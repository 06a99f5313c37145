// The open-address service: every address is recorded in order, the slot
// gives back what was installed before, and the desktop one opens nothing
// in a headless run.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/OpenAddress.h"
#include "engine/ScopedCurrent.h"
#include "engine/sdl/DesktopOpenAddress.h"

namespace engine {
namespace {

TEST(OpenAddress, TheInstalledServiceRecordsEveryAddressInOrder) {
    OpenAddress& fallback = openAddress();
    sdl::DesktopOpenAddress headless(false);
    {
        ScopedCurrent<OpenAddress> use(headless);
        EXPECT_EQ(&openAddress(), &headless);
        log::Capture log;
        openAddress().Open("https://studio.example/");
        openAddress().Open("mailto:help@moltrax.example?subject=Moltrax");
        EXPECT_TRUE(log.Contains("open address (not opened here): https://studio.example/"))
            << log.text();
    }
    EXPECT_EQ(headless.opened(),
              (std::vector<std::string>{"https://studio.example/",
                                        "mailto:help@moltrax.example?subject=Moltrax"}));
    EXPECT_EQ(&openAddress(), &fallback);
}

}  // namespace
}  // namespace engine
