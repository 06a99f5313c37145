#pragma once
// What a desktop player expects around the playing screen: the controls
// panel (the keyboard's keys, Reset), the statistics panel, the question
// whether to save before leaving a game, and the marks on every message and
// panel of the game that hold the driving keys back while it is up and that
// Escape closes front first (ModalPanel).
//
// Needs in the scene, built before it: the playing screen, the message
// pop-ups, the stations, missions, advertisements, the account pages, the
// grid builder and the menu.

#include <string>
#include <vector>

namespace engine {
class Scene;
class ScriptRunner;
}  // namespace engine

struct MenuScreen;

void BuildDesktop(engine::Scene& scene, const MenuScreen& menu);

/// The desktop panels open now, front first, put before `open` (the dump's
/// "panels"): "leave", "controls", "statistics".
void AddDesktopPanels(std::vector<std::string>& open);

/// The dump's "statistics" (the record), "focus" (the handler of the control
/// the keys' focus is on, null while it is hidden) and "keys" (each action's
/// two keys).
void AddDesktopDumpFields(engine::ScriptRunner& script);
