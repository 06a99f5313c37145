/*
 * Keeps one child active by index and remembers the one before it. BringIn and the delayed
 * LoadScene both go through Switch, which updates the current and last index together, while the
 * dismissing calls clear only the current one. Panels are held as ids and looked up at each use,
 * so a destroyed panel is skipped.
 */
#include "frontend/PanelManager.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"

PanelManager* PanelManager::instance = nullptr;

void PanelManager::Awake() {
    engine::ClaimInstance(instance, this);
    panels.clear();
    for (engine::Transform* child : transform().children()) {
        panels.push_back(child->gameObject().id());
        child->gameObject().SetActive(false);
    }
    // Show, not Switch, so that lastPanelIndex stays -1 and BringInLast has nothing to return to
    // yet.
    Show(initialPanelShowIndex, true);
    currentPanelIndex = initialPanelShowIndex;
}

void PanelManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void PanelManager::Show(int index, bool visible) {
    if (index < 0 || index >= static_cast<int>(panels.size())) return;
    if (engine::GameObject* g = scene().Find(panels[static_cast<std::size_t>(index)]))
        g->SetActive(visible);
}

void PanelManager::Switch(int index) {
    // Hidden first, so that a timed switch to the panel already shown keeps it shown.
    if (currentPanelIndex != -1) Show(currentPanelIndex, false);
    // From panel 0, Switch(2) leaves last 0 and current 2. After a dismissal current is -1, so
    // last becomes -1 too.
    Show(index, true);
    lastPanelIndex = currentPanelIndex;
    currentPanelIndex = index;
}

void PanelManager::BringIn(int index) {
    if (index == currentPanelIndex) return;
    Switch(index);
}

void PanelManager::Dismiss(int index) {
    Show(index, false);
    currentPanelIndex = -1;
}

void PanelManager::DismissAll() {
    if (currentPanelIndex == -1) return;
    Show(currentPanelIndex, false);
    currentPanelIndex = -1;
}

void PanelManager::BringInLast() {
    if (lastPanelIndex == -1) return;
    Show(lastPanelIndex, true);
    if (currentPanelIndex != -1) Show(currentPanelIndex, false);
    currentPanelIndex = lastPanelIndex;
}

void PanelManager::LoadScene(int index) { StartRoutine("LoadScene", LoadSceneAfterWait(index)); }

engine::Routine PanelManager::LoadSceneAfterWait(int index) {
    co_await engine::WaitForSeconds{3.0};
    // Switch is called directly because BringIn would ignore the panel already current.
    Switch(index);
}

void PanelManager::DeleteExtraObject(engine::GameObject& element) {
    // A copy of the list, so that destroying children cannot disturb the walk.
    const std::vector<engine::Transform*> children = element.transform().children();
    for (std::size_t i = 1; i < children.size(); ++i) scene().Destroy(children[i]->gameObject());
}
