/*
 * Moves panels by tweening their local x one canvas width at a time. Awake collects the child ids,
 * Start parks all but the first at the right, and the movement calls then slide single panels
 * while PanelsOrder keeps track of those brought forward. Slides are relative, so their end points
 * are right only if the panel was at rest in its expected place when the call came.
 */
#include "frontend/PanelManagerWithAnim.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"

PanelManagerWithAnim* PanelManagerWithAnim::_instance = nullptr;

void PanelManagerWithAnim::Awake() {
    engine::ClaimInstance(_instance, this);
    panels.clear();
    for (engine::Transform* child : transform().children())
        panels.push_back(child->gameObject().id());
}

void PanelManagerWithAnim::Start() { PlaceOffRight(); }

void PanelManagerWithAnim::OnDestroy() { engine::ReleaseInstance(_instance, this); }

// Gives 0 when the canvas reference is empty; slides then cover no distance and parked panels land
// at x = 0.
float PanelManagerWithAnim::Width() const {
    engine::ui::RectTransform* rt = canvas.get();
    return rt ? rt->rect().width : 0.f;
}

engine::Transform* PanelManagerWithAnim::Panel(int index) const {
    if (index < 0 || index >= static_cast<int>(panels.size())) return nullptr;
    engine::GameObject* g = scene().Find(panels[static_cast<std::size_t>(index)]);
    return g ? &g->transform() : nullptr;
}

void PanelManagerWithAnim::PlaceOffRight() {
    const float w = Width();
    for (int i = 1; i < static_cast<int>(panels.size()); ++i) {
        if (engine::Transform* t = Panel(i)) {
            // A slide still under way would carry the panel off again.
            scene().tweens().KillTarget(t->gameObject().id());
            // With a width of 1920 the panel waits at 1920; a forward slide ends at 0 and a
            // backward one returns it to 1920.
            t->setLocalPosition({w, 0, t->localPosition().z});
        }
    }
}

void PanelManagerWithAnim::BringInForward(int index) {
    currentPanelIndex = index;
    if (engine::Transform* t = Panel(index))
        engine::MoveLocalX(scene().tweens(), *t, t->localPosition().x - Width(), kSlideSeconds)
            .SetEase(engine::Ease::Linear);
}

void PanelManagerWithAnim::BringInBackward(int index) {
    // Names the panel moved last, here the one sliding out, not the one it uncovers.
    currentPanelIndex = index;
    if (engine::Transform* t = Panel(index))
        engine::MoveLocalX(scene().tweens(), *t, t->localPosition().x + Width(), kSlideSeconds)
            .SetEase(engine::Ease::Linear);
}

void PanelManagerWithAnim::ForwardMovement(int index) {
    PanelsOrder.push_back(index);
    BringInForward(index);
}

void PanelManagerWithAnim::BackwardMovement(int index) {
    // Only the first match goes: from 1, 2, 1 a call with 1 leaves 2, 1. An index not in the list
    // still slides.
    const auto it = std::find(PanelsOrder.begin(), PanelsOrder.end(), index);
    if (it != PanelsOrder.end()) PanelsOrder.erase(it);
    BringInBackward(index);
}

void PanelManagerWithAnim::ClearPanelList() {
    PanelsOrder.clear();
    // Panel 0 is the one PlaceOffRight never moves, so it is what remains in view.
    currentPanelIndex = 0;
    PlaceOffRight();
}

void PanelManagerWithAnim::WaitingforReser(float time) {
    Invoke("ClearPanelList", time, [this] { ClearPanelList(); });
}
