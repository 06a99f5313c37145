// A headless run of the whole frame loop: script, input, sound and screen
// together, as `moltrax --headless --script` runs them.

#include <gtest/gtest.h>

#include "engine/Host.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptRunner.h"

namespace engine {
namespace {

// Opens a host from settings alone. A failed open is reported with EXPECT because gtest's ASSERT
// macros cannot be used in a function that returns a value.
std::unique_ptr<Host> Headless(int w = 1280, int h = 720) {
    HostSettings s;
    s.headless = true;
    s.width = w;
    s.height = h;
    std::string error;
    auto host = Host::Open(s, error);
    EXPECT_TRUE(host) << error;
    return host;
}

// Counts what a component sees of the vehicle's down button, frame by frame.
struct Driver : Component {
    int heldFrames = 0;
    void Update() override {
        // input() resolves to the host's input only while a host is installed, so the component
        // needs no pointer to it.
        if (input().Held(Action::Down)) ++heldFrames;
    }
};

TEST(Host, InstallsItsScreenInputAndSoundForItsLifetime) {
    Screen* before = &screen();
    {
        // The inner block ends the host's life before the last check, which shows that the earlier
        // screen is put back.
        auto host = Headless(640, 480);
        EXPECT_EQ(&screen(), &host->screen());
        EXPECT_EQ(&input(), &host->input());
        EXPECT_EQ(&audio(), &host->audio());
        EXPECT_EQ(screen().width, 640);
        EXPECT_EQ(screen().safeArea, (Rect{0, 0, 640, 480}));
        EXPECT_FALSE(audio().hasDevice());
    }
    EXPECT_EQ(&screen(), before);
}

TEST(Host, AHeadlessRunPlaysTheScriptInGameTimeAndEndsWithIt) {
    auto host = Headless();
    Scene scene;
    Driver& driver = scene.CreateObject("vehicle").AddComponent<Driver>();
    const ParsedScript parsed = ParseScript("wait 0.5\ntap down 1\nwait 0.5\n");
    ASSERT_TRUE(parsed.ok());
    ScriptRunner script(parsed.commands, "run.txt", host->input());
    // A limit of -1 leaves the script to end the run. Its waits and tap add up to 0.5 + 1 + 0.5 s,
    // and the one-second tap accounts for the 30 held frames.
    const int frames = host->Run(scene, &script, -1);
    EXPECT_TRUE(script.succeeded());
    EXPECT_EQ(frames, 61);  // time 0 plus 2 s at 30 frames a second
    EXPECT_EQ(driver.heldFrames, 30);
    EXPECT_NEAR(scene.clock().time, 61.0 / 30, 1e-4);
}

TEST(Host, AFailingScriptStopsTheRunAndAFrameLimitStopsAScript) {
    auto host = Headless();
    Scene scene;
    ScriptRunner failing(ParseScript("wait 0.2\nclick PlayClick\nwait 5\n").commands, "f.txt",
                         host->input());
    // The wait of 0.2 s takes 6 frames at 30 a second. With the frame at time 0, the click fails
    // on the 7th, and the 5 s wait after it never starts.
    EXPECT_EQ(host->Run(scene, &failing, -1), 7);
    EXPECT_TRUE(failing.failed());
    EXPECT_EQ(failing.error(), "f.txt:2: click PlayClick: there is no UI to click on");

    ScriptRunner slow(ParseScript("wait 10\n").commands, "s.txt", host->input());
    // Five frames are far short of the 300 or so the wait needs, so the limit ends the run and
    // leaves the script unfinished but not failed.
    EXPECT_EQ(host->Run(scene, &slow, 5), 5);
    EXPECT_TRUE(slow.running());
}

TEST(Host, TheNullSoundDeviceMovesVoicesOnByGameTime) {
    auto host = Headless();
    Scene scene;
    // Half a second of samples at the clip's rate, on one channel.
    AudioClip clip{"drilling", 1, std::vector<std::int16_t>(AudioClip::kSampleRate / 2, 1000)};
    AudioSource& source = scene.CreateObject("playerSource").AddComponent<AudioSource>();
    source.PlayOneShot(&clip);
    // Without a script the frame limit alone ends the run.
    host->Run(scene, nullptr, 14);
    EXPECT_TRUE(source.isPlaying());  // 14 frames: 0.43 s of its 0.5
    host->Run(scene, nullptr, 2);
    EXPECT_FALSE(source.isPlaying());
    // The record of played sounds outlasts the voice itself.
    EXPECT_EQ(host->audio().played().size(), 1u);
}

}  // namespace
}  // namespace engine
