/*
 * Moves a focus among the controls that can be clicked now. The focus is stored as an object id
 * and looked up afresh in the candidates each time, so a control that has gone is never followed
 * through an old pointer. Move, Press and Draw all go through Current, which repairs a lost focus
 * by choosing a new first control. SetScope narrows the candidates to one panel and remembers the
 * focus of the scopes behind it.
 */
#include "engine/ui/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// The frame: a bright line with a dark one outside it, seen on any colour.
const Color kFrameColor{1.f, 0.86f, 0.2f, 1};
const Color kFrameShadow{0.05f, 0.04f, 0.02f, 0.9f};
constexpr float kFrameLine = 4, kShadowLine = 2, kFrameGap = 3;

// Climbs the parents from the object itself, so a root that is itself a control counts as under
// its own scope.
bool Under(const GameObject& g, const GameObject& root) {
    for (const Transform* t = &g.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}

void Outline(DrawContext& dc, Rect r, float line, Color color) {
    dc.FillRect({r.x, r.y, r.width, line}, color);
    dc.FillRect({r.x, r.yMax() - line, r.width, line}, color);
    // The side bars leave out the corners the top and bottom bars have covered; painted twice, the
    // translucent shadow would be darker there.
    dc.FillRect({r.x, r.y + line, line, r.height - 2 * line}, color);
    dc.FillRect({r.xMax() - line, r.y + line, line, r.height - 2 * line}, color);
}

Rect Grow(Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

std::vector<KeyFocus::Candidate> KeyFocus::Candidates() {
    // With no scope, or one whose object is not found, every clickable control is a candidate.
    const GameObject* root = scope_.valid() ? ui_.scene().Find(scope_) : nullptr;
    std::vector<Candidate> out;
    for (const UiSystem::FoundControl& f : ui_.ClickableControls()) {
        if (!root || Under(f.control->gameObject(), *root)) out.push_back({f.control, f.center});
    }
    return out;
}

Selectable* KeyFocus::First(const std::vector<Candidate>& all) const {
    if (all.empty()) return nullptr;
    // Candidates come in drawing order, so the last one lies on the front-most canvas that has
    // any.
    const Canvas* front = RectOf(all.back().control->gameObject())->canvas();
    Selectable* first = nullptr;
    for (const Candidate& c : all) {
        if (RectOf(c.control->gameObject())->canvas() != front) continue;
        if (!c.control->focusLast) return c.control;
        // Remembers the first focusLast control, returned only if the loop finds no ordinary one
        // on this canvas.
        if (!first) first = c.control;
    }
    return first;
}

void KeyFocus::SetScope(ObjectId root) {
    if (root == scope_) return;
    const auto back = std::find_if(behind_.begin(), behind_.end(),
                                   [root](const auto& b) { return b.first == root; });
    // Going back to a remembered scope restores its focus and drops it and all opened after it.
    // From none to A to B the list holds none and A; returning to A leaves none, and going
    // straight to none empties it.
    if (back != behind_.end()) {
        focused_ = back->second;
        behind_.erase(back, behind_.end());
    } else {
        // The focus id is left as it was; if that control is outside the new scope, Current picks
        // a first one at its next call.
        behind_.emplace_back(scope_, focused_);
    }
    scope_ = root;
}

Selectable* KeyFocus::Current() {
    if (!shown_) return nullptr;
    const std::vector<Candidate> all = Candidates();
    for (const Candidate& c : all) {
        if (c.control->gameObject().id() == focused_) return c.control;
    }
    Selectable* first = First(all);
    // Stored so that later calls stay on this control even if the order changes; with no candidate
    // the id becomes empty.
    focused_ = first ? first->gameObject().id() : ObjectId{};
    return first;
}

void KeyFocus::Move(Direction d) {
    if (ui_.focusedField()) return;  // the keys are typing
    if (!shown_) {
        shown_ = true;
        // Called for its side effect: it settles the focus on a present control, and this first
        // key moves nothing.
        Current();
        return;
    }
    Selectable* from = Current();
    if (!from) return;
    const std::vector<Candidate> all = Candidates();
    Vec2 at{};
    for (const Candidate& c : all) {
        if (c.control == from) at = c.center;
    }
    // The nearest control ahead, within the wide cone of the direction if one
    // lies there; one beside the line counts as twice as far as one straight
    // ahead.
    const Candidate* best = nullptr;
    float bestScore = 0;
    bool bestInCone = false;
    for (const Candidate& c : all) {
        const Vec2 delta = c.center - at;  // screen pixels, y down
        const float ahead = d == Direction::Right  ? delta.x
                            : d == Direction::Left ? -delta.x
                            : d == Direction::Down ? delta.y
                                                   : -delta.y;
        const float aside =
            std::abs(d == Direction::Left || d == Direction::Right ? delta.y : delta.x);
        // At least one pixel ahead is asked for, so controls level with this one are no target for
        // up or down.
        if (c.control == from || ahead < 1) continue;
        const bool inCone = aside <= 2 * ahead;
        const float score = ahead + 2 * aside;
        // A control in the cone beats any outside it, whatever the scores. Going right, one at
        // (100, 0) scores 100 and beats one at (60, 30) with 120; one at (20, 50) is outside the
        // cone and wins only if nothing is inside. Equal scores keep the one drawn first.
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = &c;
            bestScore = score;
            bestInCone = inCone;
        }
    }
    if (best) focused_ = best->control->gameObject().id();
}

bool KeyFocus::Press() {
    if (ui_.focusedField()) return false;  // Enter ends the typing
    if (!shown_) {
        Move(Direction::Up);  // shows it, moves nothing
        return false;
    }
    Selectable* control = Current();
    // The cast also gives null when no control has the focus, so one test covers both cases.
    auto* click = dynamic_cast<IPointerClickHandler*>(control);
    if (!click) return false;
    PointerEventData e;
    // Press and release share the control's centre, so the event looks like a click without a
    // drag.
    e.position = e.pressPosition = RectOf(control->gameObject())->ScreenCenter();
    click->OnPointerClick(e);
    return true;
}

void KeyFocus::Draw(DrawContext& dc) {
    Selectable* control = Current();
    if (!control) return;
    // Outlines grow inwards from their rectangle: the outer shadow lies 5 to 3 pixels outside the
    // control, the bright line from 3 outside to 1 inside, and the inner shadow from 1 to 3
    // inside.
    const Rect r = Grow(RectOf(control->gameObject())->ScreenRect(), kFrameGap);
    Outline(dc, Grow(r, kShadowLine), kShadowLine, kFrameShadow);
    Outline(dc, r, kFrameLine, kFrameColor);
    Outline(
        dc,
        {r.x + kFrameLine, r.y + kFrameLine, r.width - 2 * kFrameLine, r.height - 2 * kFrameLine},
        kShadowLine, kFrameShadow);
}

}  // namespace engine::ui
