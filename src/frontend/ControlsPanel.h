#pragma once
// The keyboard's keys for every action, as the player chooses them: the
// controls panel of the main menu's settings and of the pause menu lists each
// action with its two keys; a press on a key's button waits for the next key
// (any key with a name but F11), which then drives that action (taken from
// any other action that had it); Reset puts back the keys the game comes
// with. The keys are kept in the preference "KeyBindings" and put in force
// when the game starts. A single instance reached through `instance`.

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/input/Input.h"

class ControlsPanel : public engine::Component {
  public:
    static ControlsPanel* instance;
    /// "up=82,26;down=81,22;...": each action's key codes, 0 for none.
    static constexpr const char* kKeysPref = "KeyBindings";

    /// The panel (hidden until opened).
    engine::ObjectId controlsPanel;
    /// Per action and key: the text on the key's button.
    std::array<std::array<engine::ObjectId, engine::kKeysPerAction>, engine::kActionCount> keyTxt;

    /// The stored keys go in force.
    void Awake() override;
    /// Takes the key a waiting button caught.
    void Update() override;
    void OnDestroy() override;

    void OpenControlsClick();
    /// Also gives up a wait for a key.
    void CloseControlsClick();
    /// A key's button: waits for the key to put there; a second press gives up.
    void BindKeyClick(engine::Action action, int slot);
    void ResetKeysClick();

    /// Whether a button waits for a key, and which.
    bool waiting() const { return waitAction_ >= 0; }

    static std::string Encode(const engine::KeyMap& keys);
    /// The stored text over the game's keys: an action missing or unreadable
    /// keeps its own, a key that cannot be bound is dropped.
    static engine::KeyMap Decode(std::string_view text);
    /// The key's name as the player reads it, in the language of the game;
    /// "—" for none.
    static std::string KeyLabel(int code);

  private:
    void Apply(const engine::KeyMap& keys);
    void ShowKeys();
    void StopWaiting();

    int waitAction_ = -1, waitSlot_ = 0;
};
