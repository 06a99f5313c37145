/*
 * Keeps a list of panels from Awake to OnDestroy and works out from it which of a scene's panels
 * are shown and which is drawn frontmost. The list is shared by all scenes, so both queries filter
 * by scene. PressBack acts on one panel, finding its back control by handler name and invoking its
 * click.
 */
#include "frontend/ModalPanel.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Every awake panel of every scene, in the order they woke.
std::vector<ModalPanel*>& Registry() {
    static std::vector<ModalPanel*> all;
    return all;
}

// Where a panel is drawn: its canvas's sorting order, then the sibling
// indices from the top of its tree down to it. A larger key is drawn later,
// over the smaller ones.
std::vector<int> DrawKey(const ModalPanel& panel) {
    std::vector<int> path;
    const engine::Transform* t = &panel.transform();
    // Collected from the panel upward, then reversed so that the canvas order leads the key.
    for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
    const auto* canvas = t->gameObject().GetComponent<engine::ui::Canvas>();
    path.push_back(canvas ? canvas->sortingOrder : 0);
    std::reverse(path.begin(), path.end());
    return path;
}

engine::ui::Selectable* FindHandler(engine::GameObject& g, const std::string& handler) {
    // The object's own components come before its children, and the first match wins.
    for (const auto& c : g.components()) {
        auto* s = dynamic_cast<engine::ui::Selectable*>(c.get());
        if (s && s->handler == handler) return s;
    }
    for (engine::Transform* child : g.transform().children()) {
        if (auto* s = FindHandler(child->gameObject(), handler)) return s;
    }
    return nullptr;
}

}  // namespace

void ModalPanel::Awake() { Registry().push_back(this); }

void ModalPanel::OnDestroy() { std::erase(Registry(), this); }

bool ModalPanel::IsShown() const {
    // A sliding panel that is switched off, or under a parent that is, counts as hidden wherever
    // it stands.
    if (!gameObject().activeInHierarchy()) return false;
    if (!restPosition) return true;
    const auto* rt = gameObject().GetComponent<engine::ui::RectTransform>();
    return rt && rt->anchoredPosition != *restPosition;
}

bool ModalPanel::AnyShown(const engine::Scene& scene) {
    return std::any_of(Registry().begin(), Registry().end(), [&scene](const ModalPanel* p) {
        return &p->scene() == &scene && p->IsShown();
    });
}

ModalPanel* ModalPanel::Front(const engine::Scene& scene) {
    ModalPanel* front = nullptr;
    std::vector<int> frontKey;
    for (ModalPanel* p : Registry()) {
        if (&p->scene() != &scene || !p->IsShown()) continue;
        std::vector<int> key = DrawKey(*p);
        // Keys compare element by element, so canvas order decides first: {10, 5} loses to {40,
        // 0}. A nested panel's key extends its ancestor's and is therefore larger, and on equal
        // keys the panel that woke first stays.
        if (!front || frontKey < key) {
            front = p;
            frontKey = std::move(key);
        }
    }
    return front;
}

engine::ui::Selectable* ModalPanel::BackControl() const {
    return backHandler.empty() ? nullptr : FindHandler(gameObject(), backHandler);
}

bool ModalPanel::PressBack() {
    if (restPosition) {
        const auto* rt = gameObject().GetComponent<engine::ui::RectTransform>();
        if (!rt || rt->anchoredPosition != shownPosition) return false;  // still sliding
    }
    // No handler name, no match and a control that is not a button all end as null, so the press
    // reports false.
    auto* button = dynamic_cast<engine::ui::Button*>(BackControl());
    if (!button || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}
