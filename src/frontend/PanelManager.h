#pragma once
// Shows one of its child panels at a time. Its direct children, in order,
// are the panels; when it is created it hides them all and shows the one at
// `initialPanelShowIndex`. `instance` is the most recently created switcher;
// the game has several and reaches each through its own reference.

#include <vector>

#include "engine/Component.h"
#include "engine/ObjectId.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class PanelManager : public engine::Component {
  public:
    static PanelManager* instance;

    std::vector<engine::ObjectId> panels;
    int initialPanelShowIndex = 0;  // configuration, set before the switcher is created
    int currentPanelIndex = -1;     // -1: none
    int lastPanelIndex = -1;        // the panel shown before the current one; -1: none

    void Awake() override;
    void OnDestroy() override;

    /// Shows panel `index` and hides the current one; nothing if it is current.
    void BringIn(int index);
    /// Hides panel `index`; no panel is current afterwards.
    void Dismiss(int index);
    /// Hides the current panel, if any.
    void DismissAll();
    /// Shows the panel shown before the current one again. The previous
    /// panel is not updated, so a second call at once hides that panel.
    void BringInLast();
    /// 3 seconds later, shows panel `index` and hides the current one (also
    /// when `index` is the current one).
    void LoadScene(int index);
    /// Destroys every child of `element` but its first.
    void DeleteExtraObject(engine::GameObject& element);

  private:
    void Show(int index, bool visible);
    void Switch(int index);
    engine::Routine LoadSceneAfterWait(int index);
};
