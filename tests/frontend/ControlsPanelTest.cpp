// The keys kept in the settings: what the controls panel writes reads back
// the same, and a damaged or hand-edited setting loses only what is wrong.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "frontend/ControlsPanel.h"

namespace {

using engine::Action;
using engine::KeyMap;

KeyMap With(Action action, int first, int second) {
    KeyMap keys = engine::Input::DefaultKeys();
    keys[static_cast<int>(action)] = {first, second};
    return keys;
}

TEST(ControlsPanel, WrittenKeysReadBack) {
    const KeyMap keys = With(Action::Item3, 13, 0);
    EXPECT_EQ(ControlsPanel::Decode(ControlsPanel::Encode(keys)), keys);
    EXPECT_EQ(ControlsPanel::Decode(""), engine::Input::DefaultKeys());
}

TEST(ControlsPanel, AnUnreadableEntryKeepsTheGamesOwnKeys) {
    struct Case {
        const char* text;
        KeyMap keys;
    } const cases[] = {
        {"up=13,0", With(Action::Up, 13, 0)},
        {"up=13", engine::Input::DefaultKeys()},         // one key of two
        {"up=13,0,5", engine::Input::DefaultKeys()},     // three
        {"up=x,0", engine::Input::DefaultKeys()},        // not a number
        {"jump=13,0;up=13,0", With(Action::Up, 13, 0)},  // no such action
        {"up=68,13", With(Action::Up, 0, 13)},           // F11 is the window's
        {"up=999,13", With(Action::Up, 0, 13)},          // a key with no name
        {"up=13,0;;down", With(Action::Up, 13, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlsPanel::Decode(c.text), c.keys) << c.text;
}

}  // namespace
