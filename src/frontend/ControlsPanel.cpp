/*
 * Turns a click on a key's button into a captured key press, and carries the result to the input
 * system, the button texts and the stored preference. BindKeyClick records the waiting action and
 * slot and starts a capture; Update polls for the caught key, resolves conflicts on a copy of the
 * key map and puts the copy in force. waitAction_ and waitSlot_ are the panel's own record of the
 * wait and must change together with the input system's capture. Encode and Decode are the two
 * ends of the stored text, and Decode also repairs actions left without a key.
 */
#include "frontend/ControlsPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/input/Keys.h"
#include "engine/ui/Text.h"
#include "frontend/AudioManager.h"

ControlsPanel* ControlsPanel::instance = nullptr;

namespace {

void ClickSound() {
    if (AudioManager* a = engine::Needed(AudioManager::instance)) a->ClickEvent();
}

// "Page Up" -> "page_up": the term of a key's name.
std::string Slug(std::string_view name) {
    std::string out;
    for (char c : name) out += c == ' ' ? '_' : static_cast<char>(std::tolower(c));
    return out;
}

// Code 0 marks an empty slot.
bool HasKey(const std::array<int, engine::kKeysPerAction>& action) {
    return std::any_of(action.begin(), action.end(), [](int key) { return key != 0; });
}

}  // namespace

void ControlsPanel::Awake() {
    instance = this;
    Apply(Decode(engine::prefs().GetString(kKeysPref)));
}

void ControlsPanel::OnDestroy() {
    // The input system would otherwise go on capturing for a panel that no longer exists.
    if (waiting()) engine::input().CancelCapture();
    if (instance == this) instance = nullptr;
}

void ControlsPanel::Update() {
    if (!waiting()) return;
    engine::Input& input = engine::input();
    const int code = input.TakeCapturedKey();
    if (code == 0) {
        if (!input.capturing()) input.CaptureNextKey();  // a key that cannot be bound: wait on
        return;
    }
    // Tested before IsBindable, so Escape ends the wait whether or not it could be bound.
    if (code == engine::keys::kEscape) {  // the player changed their mind
        StopWaiting();
        ClickSound();
        return;
    }
    if (!engine::keys::IsBindable(code)) {
        input.CaptureNextKey();
        return;
    }
    // A copy, so that a refused change leaves the keys in force untouched.
    engine::KeyMap keys = input.keys();
    int& chosen = keys[static_cast<std::size_t>(waitAction_)][static_cast<std::size_t>(waitSlot_)];
    const int replaced = chosen;
    // `chosen` refers into the copy. Emptying it first keeps the search below from finding this
    // very slot, and lets two keys of one action swap: with {82, 26}, pressing 26 for the first
    // slot gives {0, 26}, then {0, 82}, then {26, 82}.
    chosen = 0;
    for (auto& action : keys) {
        for (int& key : action) {
            if (key != code) continue;
            key = 0;  // a key drives one action; one left with none takes the key it displaced
            if (!HasKey(action)) key = replaced;
        }
    }
    chosen = code;
    const bool everyActionKeyed = std::all_of(keys.begin(), keys.end(), HasKey);
    StopWaiting();
    ClickSound();
    // Happens when the slot was empty, so there was no key to hand over: with {82, 0}, putting 81
    // in the second slot would leave an action that holds only 81 with nothing.
    if (!everyActionKeyed) return;  // it would take the only key of an action
    Apply(keys);
    engine::prefs().SetString(kKeysPref, Encode(keys));
}

void ControlsPanel::OpenControlsClick() {
    ClickSound();
    // Written anew at each opening, so a language changed meanwhile shows in the labels.
    ShowKeys();
    if (engine::GameObject* panel = scene().Find(controlsPanel)) panel->SetActive(true);
}

void ControlsPanel::CloseControlsClick() {
    ClickSound();
    StopWaiting();
    if (engine::GameObject* panel = scene().Find(controlsPanel)) panel->SetActive(false);
}

void ControlsPanel::BindKeyClick(engine::Action action, int slot) {
    ClickSound();
    // Worked out before StopWaiting clears waitAction_.
    const bool same = waitAction_ == static_cast<int>(action) && waitSlot_ == slot;
    StopWaiting();
    if (same) return;
    waitAction_ = static_cast<int>(action);
    waitSlot_ = slot;
    engine::input().CaptureNextKey();
    ShowKeys();
}

void ControlsPanel::ResetKeysClick() {
    ClickSound();
    StopWaiting();
    Apply(engine::Input::DefaultKeys());
    engine::prefs().SetString(kKeysPref, Encode(engine::Input::DefaultKeys()));
}

void ControlsPanel::StopWaiting() {
    if (!waiting()) return;
    // Cleared before ShowKeys, which writes the prompt on the slot still waiting.
    waitAction_ = -1;
    engine::input().CancelCapture();
    ShowKeys();
}

void ControlsPanel::Apply(const engine::KeyMap& keys) {
    engine::input().SetKeys(keys);
    ShowKeys();
}

void ControlsPanel::ShowKeys() {
    const engine::KeyMap& keys = engine::input().keys();
    for (int a = 0; a < engine::kActionCount; ++a) {
        for (int k = 0; k < engine::kKeysPerAction; ++k) {
            engine::GameObject* g =
                scene().Find(keyTxt[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)]);
            auto* text = g ? g->GetComponent<engine::ui::Text>() : nullptr;
            if (!text) continue;
            const bool waits = waitAction_ == a && waitSlot_ == k;
            text->text =
                waits ? engine::localization().Get("controls_press_key")
                      : KeyLabel(keys[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)]);
        }
    }
}

// Actions are stored by name, so Decode does not depend on their order; each writes exactly
// kKeysPerAction numbers, empty slots included.
std::string ControlsPanel::Encode(const engine::KeyMap& keys) {
    std::string out;
    for (int a = 0; a < engine::kActionCount; ++a) {
        if (!out.empty()) out += ';';
        out += engine::ActionName(static_cast<engine::Action>(a));
        out += '=';
        for (int k = 0; k < engine::kKeysPerAction; ++k) {
            if (k > 0) out += ',';
            out += std::to_string(keys[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)]);
        }
    }
    return out;
}

engine::KeyMap ControlsPanel::Decode(std::string_view text) {
    engine::KeyMap keys = engine::Input::DefaultKeys();
    while (!text.empty()) {
        // Without a ';' the entry runs to the end of the text. For "up=82,26;down=81,22" `end` is
        // 8, and 9 characters are dropped.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view entry = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t eq = entry.find('=');
        engine::Action action;
        if (eq == std::string_view::npos || !engine::ParseAction(entry.substr(0, eq), action)) {
            engine::log::Warning("controls: a key setting that names no action: \"" +
                                 std::string(entry) + "\"");
            continue;
        }
        std::array<int, engine::kKeysPerAction> codes{};
        std::string_view list = entry.substr(eq + 1);
        bool ok = true;
        for (int k = 0; k < engine::kKeysPerAction && ok; ++k) {
            const std::size_t comma = std::min(list.find(','), list.size());
            const std::string_view number = list.substr(0, comma);
            list.remove_prefix(std::min(comma + 1, list.size()));
            int code = 0;
            const auto [p, ec] =
                std::from_chars(number.data(), number.data() + number.size(), code);
            ok = ec == std::errc() && p == number.data() + number.size();
            // A readable number that cannot be bound only empties its slot; an unreadable one
            // rejects the entry.
            codes[static_cast<std::size_t>(k)] =
                code != 0 && engine::keys::IsBindable(code) ? code : 0;
        }
        // A missing number fails to parse as empty text; a surplus one is left over in `list`.
        if (!ok || !list.empty()) {
            engine::log::Warning("controls: unreadable keys, the game's own kept: \"" +
                                 std::string(entry) + "\"");
            continue;
        }
        keys[static_cast<std::size_t>(action)] = codes;
    }
    // An action stored with no key at all gets the game's own keys back, taken
    // from whichever action has them now (the game's keys are all different).
    const engine::KeyMap defaults = engine::Input::DefaultKeys();
    // Giving an action its own keys back can empty another one. If that one comes earlier in the
    // map, this pass has already gone by it, so passes repeat until nothing changes. They end
    // because the default keys differ: a repaired action does not lose its keys to a later repair.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t a = 0; a < keys.size(); ++a) {
            if (HasKey(keys[a])) continue;
            engine::log::Warning(std::string("controls: no key for ") +
                                 std::string(engine::ActionName(static_cast<engine::Action>(a))) +
                                 ", the game's own put back");
            keys[a] = defaults[a];
            for (std::size_t other = 0; other < keys.size(); ++other) {
                for (int& key : keys[other]) {
                    if (other != a && key != 0 &&
                        std::find(keys[a].begin(), keys[a].end(), key) != keys[a].end())
                        key = 0;
                }
            }
            changed = true;
        }
    }
    return keys;
}

// The keypad test comes first, so "Keypad 5" becomes the translated keypad word and "5" rather
// than a term of its own. Further down, the length test guards the reading of name[1].
std::string ControlsPanel::KeyLabel(int code) {
    const std::string_view name = engine::keys::KeyName(code);
    if (name.empty()) return "\u2014";
    if (name.starts_with("Keypad ")) {
        const std::string_view key = name.substr(7);
        return engine::localization().Get("key_keypad") + " " +
               (key == "Enter" ? engine::localization().Get("key_enter") : std::string(key));
    }
    // Letters, digits, signs and F1 to F12 read the same in every language.
    if (name.size() == 1 || (name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))))
        return std::string(name);
    // "Page Up" is looked up as "key_page_up".
    return engine::localization().Get("key_" + Slug(name));
}
