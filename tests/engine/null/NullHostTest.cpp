// The null host: what it refuses and what it cannot give, said plainly; the
// rest of the host's behaviour is the same as the SDL host's (tests/engine/host).

#include <gtest/gtest.h>

#include "engine/Host.h"
#include "engine/Scene.h"
#include "engine/render/DrawContext.h"
#include "engine/script/ScriptRunner.h"

namespace engine {
namespace {

TEST(NullHost, RefusesAWindowAndFailsAScriptsScreenshotWithTheReason) {
    std::string error;
    EXPECT_FALSE(Host::Open(HostSettings{}, error));
    EXPECT_EQ(error, "this build has no window: its host runs headless only");

    HostSettings headless;
    headless.headless = true;
    headless.width = 320;
    headless.height = 200;
    auto host = Host::Open(headless, error);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->draw().targetSize(), (Vec2{320, 200}));
    Scene scene;
    ScriptRunner script(ParseScript("wait 0.1\nscreenshot shot.png\nwait 5\n").commands, "s.txt",
                        host->input());
    EXPECT_EQ(host->Run(scene, &script, -1), 4);
    EXPECT_TRUE(script.failed());
    EXPECT_NE(script.error().find("the null host draws no pictures"), std::string::npos)
        << script.error();
}

TEST(NullHost, MeasuresTextByCharactersNotBytes) {
    HostSettings headless;
    headless.headless = true;
    std::string error;
    auto host = Host::Open(headless, error);
    ASSERT_TRUE(host) << error;
    const Vec2 ascii = host->draw().MeasureText("Nino", 20, false);
    EXPECT_EQ(host->draw().MeasureText("Niño", 20, false), ascii);
    EXPECT_GT(host->draw().MeasureText("Niño!", 20, false).x, ascii.x);
    EXPECT_GT(ascii.y, 20);
}

}  // namespace
}  // namespace engine
