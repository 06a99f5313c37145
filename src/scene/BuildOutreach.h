#pragma once
// What reaches outside the game, in the scene: the one-time banner that
// invites the player to log in (over the menu, where it first shows), the
// pause menu's support mail button, and the menu's share button with the
// picture it shares.

#include "ads/AdsConfig.h"

struct HudScreen;
struct MenuScreen;

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

/// After the HUD, the menu and the account pages.
void BuildOutreach(engine::Scene& scene, const AdsConfig& config, const HudScreen& hud,
                   const MenuScreen& menu);

/// The banner and the clipboard in the play script's `dump`.
void AddOutreachDumpFields(engine::ScriptRunner& script);
