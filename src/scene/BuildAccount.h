#pragma once
// The player account in the scene: the connectivity check, the web service
// client, the menu's account button and pages (under the menu, so they go
// with it), the pause menu's login button, and a canvas above the playing
// screen with the in-game login pages, their no-internet pop-up and both
// busy indicators.

#include "account/AccountConfig.h"

namespace engine {
class GameObject;
class Scene;
class ScriptRunner;
}  // namespace engine

/// `menuPanel` is the menu's whole panel; `pausePopUp` the pause menu's shade.
void BuildAccount(engine::Scene& scene, const AccountConfig& config, engine::GameObject& menuPanel,
                  engine::GameObject& pausePopUp);

/// The account's state in the play script's `dump`.
void AddAccountDumpFields(engine::ScriptRunner& script);
