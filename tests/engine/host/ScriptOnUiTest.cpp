// Play scripts against the real UI toolkit, through the bridge the game
// uses: a click reaches a control only where a player's press would, and
// typing fills a field by its handler.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Host.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/UiBridge.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Gallery.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

template <class T>
T* Find(Scene& scene, const char* name) {
    GameObject* g = scene.FindByName(name);
    return g ? g->GetComponent<T>() : nullptr;
}

TEST(ScriptOnUi, ClicksAndTypingGoThroughThePointerRoutingToTheControls) {
    HostSettings settings;
    settings.headless = true;
    std::string error;
    auto host = Host::Open(settings, error);
    ASSERT_TRUE(host) << error;
    Scene scene;
    ui::UiSystem ui(scene);
    UiBridge<ui::UiSystem> bridge(ui);
    host->input().SetPointerSink(&bridge);
    ui::BuildGallery(scene);
    auto* sound = Find<ui::Toggle>(scene, "Sound");
    auto* user = Find<ui::InputField>(scene, "UserName");
    ASSERT_TRUE(sound && user);
    ASSERT_TRUE(sound->isOn());

    const ParsedScript parsed = ParseScript(
        "click SoundToggleClick\n"
        "type UserNameField Niño\n"
        "click LoadGameClick\n");  // a disabled button
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ScriptRunner script(parsed.commands, "menu.txt", host->input());
    script.SetUi(&bridge);
    host->Run(scene, &script, 30);

    EXPECT_FALSE(sound->isOn());
    EXPECT_EQ(user->text(), "Niño");
    EXPECT_TRUE(script.failed());
    EXPECT_EQ(script.error().rfind("menu.txt:3: click LoadGameClick: ", 0), 0u) << script.error();
}

// What `moltrax --list-handlers` prints: every control a script could name,
// also those hidden or greyed out now, which a click would not reach.
TEST(ScriptOnUi, TheHandlerListNamesHiddenAndDisabledControlsTooAndOnlyOnce) {
    HostSettings settings;
    settings.headless = true;
    std::string error;
    auto host = Host::Open(settings, error);
    ASSERT_TRUE(host) << error;
    Scene scene;
    ui::UiSystem ui(scene);
    ui::BuildGallery(scene);
    scene.FindByName("Sound")->SetActive(false);
    host->Run(scene, nullptr, 1);

    const std::vector<std::string> all = ui.Handlers();
    const std::vector<std::string> reachable = ui.ReachableControls();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    for (const char* handler : {"SoundToggleClick", "LoadGameClick"}) {
        EXPECT_NE(std::find(all.begin(), all.end(), handler), all.end()) << handler;
        EXPECT_EQ(std::find(reachable.begin(), reachable.end(), handler), reachable.end())
            << handler;
    }
    for (const std::string& handler : reachable) {
        EXPECT_NE(std::find(all.begin(), all.end(), handler), all.end()) << handler;
    }
}

}  // namespace
}  // namespace engine
