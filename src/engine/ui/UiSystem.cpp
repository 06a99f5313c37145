/*
 * Runs the canvases of one scene: lays them out, finds what lies under a pixel, sends pointer and
 * keyboard events, draws, and lets scripts find controls by handler. These jobs walk the same
 * object tree. Drawing goes back to front and raycasts go the other way, so what is drawn last is
 * hit first. Layout runs before positions are read, since raycasts and drawing use the rectangles
 * it leaves. Pressed, dragged and focused objects are remembered by id and looked up at each use,
 * because they may be gone by the next event.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// The map from g's local space to the canvas. A root takes only its position; its scale and turn
// are left out. Below it the parent's map applies last: under a parent at x 10 with scale 2, a
// child at x 5 has its origin at 10 + 2 * 5 = 20.
Affine2 NodeMatrix(const GameObject& g, const Affine2* parent) {
    const Transform& t = g.transform();
    const Vec3 p = t.localPosition();
    if (!parent) return Affine2::Trs({p.x, p.y}, 0, {1, 1});
    const Vec3 s = t.localScale();
    return *parent * Affine2::Trs({p.x, p.y}, t.localEulerAngles().z, {s.x, s.y});
}

template <class T>
T* FirstEnabled(const GameObject& g) {
    // Looks at the component's own switch only; whether the object is active is for the caller's
    // walk to check.
    for (const auto& c : g.components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled()) return t;
    }
    return nullptr;
}

// Calls `f` on every enabled component of `g` that is a T, by index: a
// handler may add components.
template <class T, class F>
void ForEach(GameObject& g, F f) {
    const auto& list = g.components();
    // An index stays usable when the list grows during `f`, where an iterator might not, and the
    // size is read again on each turn.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) f(*t);
    }
}

// The first object from `from` up to the top of its UI tree with an active
// handler of kind I.
template <class I>
GameObject* HandlerUp(GameObject* from) {
    for (GameObject* g = from; g;) {
        for (const auto& c : g->components()) {
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return g;
        }
        Transform* parent = g->transform().parent();
        // The climb ends at the first parent without a RectTransform, so handlers on plain scene
        // objects above a canvas get no UI events.
        if (!parent || !RectOf(parent->gameObject())) break;
        g = &parent->gameObject();
    }
    return nullptr;
}

// The object a press on `hit` goes to: the first with a press handler, or
// failing that, with a click handler.
GameObject* PressTarget(GameObject* hit) {
    // The whole chain is searched for a press handler first, so one far up wins over a click
    // handler nearer to the hit.
    if (GameObject* g = HandlerUp<IPointerDownHandler>(hit)) return g;
    return HandlerUp<IPointerClickHandler>(hit);
}

ObjectId IdOf(const GameObject* g) { return g ? g->id() : ObjectId{}; }

// Returns the slot by reference, so that CurrentUi can read it and SetCurrent can replace it.
UiSystem*& CurrentSlot() {
    static UiSystem* slot = nullptr;
    return slot;
}

}  // namespace

UiSystem* CurrentUi() { return CurrentSlot(); }

// Hands back the system that was current before, so a caller can restore it afterwards.
UiSystem* SetCurrent(UiSystem* ui) { return std::exchange(CurrentSlot(), ui); }

UiSystem::UiSystem(Scene& scene) : scene_(&scene) {}

void UiSystem::SetScreen(Vec2 pixels, Rect safeArea, ScreenOrientation orientation) {
    // Each side is at least one pixel: a size of 0 by 0 is kept as 1 by 1.
    screen_ = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
    safeArea_ = safeArea;
    orientation_ = orientation;
}

// Gives null for an empty id, and callers must also expect null for an object that no longer
// exists.
GameObject* UiSystem::Resolve(ObjectId id) const { return id.valid() ? scene_->Find(id) : nullptr; }

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> list;
    for (Canvas* c : Canvas::InScene(*scene_)) {
        if (c->isActiveAndEnabled() && RectOf(c->gameObject())) list.push_back(c);
    }
    // The sort is stable, so canvases of equal order keep the order InScene gave them, and drawing
    // and raycasts agree on which one is in front.
    std::stable_sort(list.begin(), list.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return list;
}

// ---------------------------------------------------------------- layout

void UiSystem::Layout() {
    for (Canvas* c : SortedCanvases()) {
        // The canvas learns the screen before its tree is laid out, since the tree's sizes depend
        // on it.
        c->SetScreen(screen_, safeArea_, orientation_);
        LayoutNode(c->gameObject());
    }
}

void UiSystem::LayoutNode(GameObject& g) {
    if (!g.activeSelf()) return;
    // The object's own controllers run first, then its rectangle is synced, and only then come the
    // children, which are placed relative to it.
    ForEach<ILayoutController>(g, [](ILayoutController& l) { l.SetLayout(); });
    if (RectTransform* rt = RectOf(g)) rt->Sync();
    // A copy, because a child's controller may change the list while it is walked.
    const std::vector<Transform*> children = g.transform().children();
    for (Transform* child : children) LayoutNode(child->gameObject());
}

// ---------------------------------------------------------------- raycasts

GameObject* UiSystem::RaycastNode(GameObject& g, Vec2 canvasPoint, const Affine2* parent) {
    if (!g.activeSelf() || g.isDestroying()) return nullptr;
    // A group that lets rays through takes its whole subtree out of the search, not just its own
    // graphics.
    if (const CanvasGroup* group = FirstEnabled<CanvasGroup>(g); group && !group->blocksRaycasts)
        return nullptr;
    const Affine2 m = NodeMatrix(g, parent);
    RectTransform* rt = RectOf(g);
    // The point is brought into local space, so turned and scaled elements can be tested against
    // plain rectangles. An element scaled to 0 gets a point about a billion units away and is
    // missed.
    const Vec2 local = m.Inverse().Apply(canvasPoint);
    // A mask cuts its children as well: outside its rectangle nothing below it can be hit, even
    // where a child reaches past the edge.
    if (rt && FirstEnabled<RectMask>(g)) {
        const Rect r = rt->rect();
        if (local.x < r.x || local.x > r.xMax() || local.y < r.y || local.y > r.yMax())
            return nullptr;
    }
    const auto& children = g.transform().children();
    // Later children are drawn over earlier ones and over their parent, so they are asked first,
    // last to first, before the object's own graphics.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = RaycastNode((*it)->gameObject(), canvasPoint, &m)) return hit;
    }
    if (!rt) return nullptr;
    for (const auto& c : g.components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->enabled() && graphic->raycastTarget && graphic->HitTest(local))
            return &g;
    }
    return nullptr;
}

// Finds the frontmost object under a screen pixel, or null. The pixel is converted for each canvas
// separately, because canvases can differ in scale.
GameObject* UiSystem::Raycast(Vec2 pixel) {
    Layout();
    const std::vector<Canvas*> canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (GameObject* hit =
                RaycastNode((*it)->gameObject(), (*it)->ScreenToCanvas(pixel), nullptr))
            return hit;
    }
    return nullptr;
}

GameObject* UiSystem::PressTargetAt(Vec2 pixel) { return PressTarget(Raycast(pixel)); }

// ---------------------------------------------------------------- pointer

PointerEventData UiSystem::EventFor(int pointerId, const PointerState& s, Vec2 pixel,
                                    Vec2 delta) const {
    PointerEventData e;
    e.pointerId = pointerId;
    e.position = pixel;
    e.pressPosition = s.pressPosition;
    e.delta = delta;
    return e;
}

// Moves the keyboard focus. The old field is always let go first, so a null or non-interactable
// target leaves nothing focused; the field that already has the focus is activated again without
// being deactivated.
void UiSystem::Focus(InputField* field) {
    InputField* current = focusedField();
    if (current && current != field) current->DeactivateInputField();
    focused_ = {};
    if (field && field->IsInteractable()) {
        field->ActivateInputField();
        focused_ = field->gameObject().id();
    }
}

void UiSystem::PointerDown(int pointerId, Vec2 pixel) {
    keyFocus_.Hide();  // the mouse or a finger takes over from the keys
    // A pointer that goes down again without having come up (its release was
    // lost) lets go of what it held first, so no button stays held.
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) {
        // Copied and erased before the handlers run, so a handler that comes back into this class
        // does not find the stale press. The null click target means that no click follows.
        const PointerState stale = it->second;
        pointers_.erase(it);
        Release(pointerId, stale, stale.lastPosition, nullptr);
    }
    GameObject* hit = Raycast(pixel);
    PointerState s;
    s.pressPosition = s.lastPosition = pixel;
    GameObject* fieldObject = HandlerUp<InputField>(hit);
    // A press anywhere but on an input field drops the focus.
    Focus(fieldObject ? fieldObject->GetComponent<InputField>() : nullptr);
    GameObject* press = PressTarget(hit);
    s.press = IdOf(press);
    s.click = IdOf(HandlerUp<IPointerClickHandler>(hit));
    s.drag = IdOf(HandlerUp<IDragHandler>(hit));
    // Stored before the handlers are called, so that ReleaseAllPointers called from one of them
    // also finds this press.
    pointers_[pointerId] = s;
    const PointerEventData e = EventFor(pointerId, s, pixel, {});
    if (press)
        ForEach<IPointerDownHandler>(*press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiSystem::PointerMove(int pointerId, Vec2 pixel) {
    keyFocus_.Hide();
    auto it = pointers_.find(pointerId);
    // A pointer that is not down has no entry: moving it only hides the key focus.
    if (it == pointers_.end()) return;
    PointerState& s = it->second;
    const Vec2 delta = pixel - s.lastPosition;
    // Updated even below the drag threshold, so the first OnDrag carries the delta of the latest
    // move, not the whole way from the press.
    s.lastPosition = pixel;
    GameObject* drag = Resolve(s.drag);
    if (!drag) return;
    Layout();
    const PointerEventData e = EventFor(pointerId, s, pixel, delta);
    if (!s.dragging) {
        const Vec2 moved = pixel - s.pressPosition;
        // Measured in a straight line from the press: a move of 6 by 8 pixels counts as 10. Once
        // dragging has begun, coming back near the start does not stop it.
        if (std::hypot(moved.x, moved.y) < dragThreshold) return;
        s.dragging = true;
        // Where the same object takes both press and drag, it stays pressed and can still get its
        // click.
        if (s.drag != s.press) {
            // The drag takes the pointer from the pressed control: it is
            // released where it is, and no click follows.
            if (GameObject* press = Resolve(s.press))
                ForEach<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            s.press = {};
            s.eligibleForClick = false;
        }
        ForEach<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    ForEach<IDragHandler>(*drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

// Ends a press in a fixed order: pointer up, then the click, then the end of the drag. Each target
// is looked up just before its turn, since an earlier handler may have destroyed it. A null
// clickTarget suppresses the click.
void UiSystem::Release(int pointerId, const PointerState& s, Vec2 pixel, GameObject* clickTarget) {
    const PointerEventData e = EventFor(pointerId, s, pixel, pixel - s.lastPosition);
    if (GameObject* press = Resolve(s.press))
        ForEach<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* click = Resolve(s.click);
    if (s.eligibleForClick && click && clickTarget == click)
        ForEach<IPointerClickHandler>(*click,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (s.dragging) {
        if (GameObject* drag = Resolve(s.drag))
            ForEach<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
}

void UiSystem::PointerUp(int pointerId, Vec2 pixel) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const PointerState s = it->second;
    pointers_.erase(it);
    // The click needs the same click object under the pointer at press and release: pressing a
    // button, sliding off it and letting go gives no click. The entry is erased first, so a
    // handler finds the pointer already up.
    Release(pointerId, s, pixel, HandlerUp<IPointerClickHandler>(Raycast(pixel)));
}

void UiSystem::ReleaseAllPointers() {
    // The map is emptied before any handler runs, so handlers may change it without disturbing
    // this loop.
    const std::map<int, PointerState> down = std::exchange(pointers_, {});
    for (const auto& [id, s] : down) Release(id, s, s.lastPosition, nullptr);
}

void UiSystem::Scroll(Vec2 pixel, Vec2 delta) {
    // The nearest scroll handler above the hit takes the wheel, so a list also scrolls when the
    // pointer is over a button in one of its rows.
    GameObject* target = HandlerUp<IScrollHandler>(Raycast(pixel));
    if (!target) return;
    PointerEventData e;
    e.position = e.pressPosition = pixel;
    e.scrollDelta = delta;
    ForEach<IScrollHandler>(*target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

// ---------------------------------------------------------------- keyboard

InputField* UiSystem::focusedField() const {
    GameObject* g = Resolve(focused_);
    InputField* f = g ? g->GetComponent<InputField>() : nullptr;
    // The field can lose its focus by itself, so the remembered id alone is not proof that it
    // still has it.
    return f && f->isFocused() ? f : nullptr;
}

void UiSystem::InsertText(std::string_view utf8) {
    if (InputField* f = focusedField()) f->InsertText(utf8);
}

void UiSystem::Backspace() {
    if (InputField* f = focusedField()) f->Backspace();
}

void UiSystem::Submit() {
    if (InputField* f = focusedField()) f->Submit();
    // Cleared after the field has submitted, since focusedField needs the id to find it.
    focused_ = {};
}

// ---------------------------------------------------------------- drawing

void UiSystem::Draw(DrawContext& dc) {
    Layout();
    // Found after Layout, because the test needs this frame's rectangles. From here until DrawNode
    // meets the cover, what is drawn counts as covered.
    cover_ = ScreenCover();
    covering_ = cover_ != nullptr;
    dc.SetCovered(covering_);
    const Rect screen{0, 0, screen_.x, screen_.y};
    for (Canvas* c : SortedCanvases())
        DrawNode(dc, c->gameObject(), nullptr, 1, c->scaleFactor(), screen);
    // The key focus lies on top of everything, so it must not be drawn as covered, even if the
    // walk never reached the cover.
    dc.SetCovered(false);
    keyFocus_.Draw(dc);
    // The pointer is good for this frame only; the graphic may be gone by the next.
    cover_ = nullptr;
    covering_ = false;
}

bool UiSystem::CoversScreen() {
    Layout();
    return ScreenCover() != nullptr;
}

namespace {

// The upright pixel box round a local rectangle. All four corners are needed because the element
// may be turned: a 100 by 100 square turned by 45 degrees needs a box about 141 wide. The flip of
// y also swaps top and bottom, hence the minimum and maximum.
Rect PixelBounds(const UiDrawState& state, Rect local) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.xMax(), local.yMax()},
                        Vec2{local.x, local.yMax()}, Vec2{local.xMax(), local.y}}) {
        const Vec2 p = state.ToPixel(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that lie apart give a size of 0 instead of a negative one: 0 to 10 against 20 to
    // 30 gives x 20 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Rectangles that only touch at an edge do not overlap.
bool Overlaps(Rect a, Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

namespace {

// The alpha the enabled canvas groups on `g` give what it draws, from `alpha` above.
float GroupAlpha(const GameObject& g, float alpha) {
    for (const auto& c : g.components()) {
        auto* group = dynamic_cast<CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        const float a = std::clamp(group->alpha, 0.f, 1.f);
        // A group at 0.5 under an alpha of 0.5 gives 0.25, or 0.5 if it ignores the groups above
        // it.
        alpha = group->ignoreParentGroups ? a : alpha * a;
    }
    return alpha;
}

// Whether `g`, drawn in `state`, is a plain, opaque picture over all of `screen`.
const Graphic* CoverOn(const GameObject& g, const UiDrawState& state, Rect screen) {
    // A turned picture is ruled out because its upright bounds can cover the screen while its
    // corners leave parts of it bare.
    if (state.alpha < 1 || state.toCanvas.Degrees() != 0) return nullptr;
    const RectTransform* rt = RectOf(g);
    auto* image = FirstEnabled<Image>(g);
    if (!rt || !image || !image->sprite.empty() || image->type != Image::Type::Simple ||
        image->DrawColor(state).a < 1)
        return nullptr;
    const Rect r = PixelBounds(state, rt->rect());
    const bool covers = r.x <= screen.x && r.y <= screen.y && r.xMax() >= screen.xMax() &&
                        r.yMax() >= screen.yMax();
    return covers ? image : nullptr;
}

}  // namespace

const Graphic* UiSystem::ScreenCover() const {
    const Rect screen{0, 0, screen_.x, screen_.y};
    const std::vector<Canvas*> canvases = SortedCanvases();
    // Front to back: the last drawn cover hides everything drawn before it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& canvas = (*it)->gameObject();
        if (!canvas.activeSelf() || canvas.isDestroying()) continue;
        // Map and alpha are built the same way as in DrawNode, so the test judges the picture as
        // it will be drawn.
        const UiDrawState top{NodeMatrix(canvas, nullptr), (*it)->scaleFactor(), screen_.y,
                              GroupAlpha(canvas, 1)};
        // Only direct children of a canvas are tried. A full-screen picture deeper in the tree is
        // not found, and the frame is then drawn with nothing treated as covered.
        const std::vector<Transform*> panels = canvas.transform().children();
        for (auto p = panels.rbegin(); p != panels.rend(); ++p) {
            const GameObject& panel = (*p)->gameObject();
            if (!panel.activeSelf() || panel.isDestroying()) continue;
            const UiDrawState state{NodeMatrix(panel, &top.toCanvas), top.pixelsPerUnit, screen_.y,
                                    GroupAlpha(panel, top.alpha)};
            if (const Graphic* cover = CoverOn(panel, state, screen)) return cover;
        }
    }
    return nullptr;
}

// Draws g and then its children, passing down the map, the alpha and the clip. The order matters:
// tints are laid before the graphics are drawn, the mask's clip is pushed after the object's own
// graphics and before the children, and the caret comes last, over the children.
void UiSystem::DrawNode(DrawContext& dc, GameObject& g, const Affine2* parent, float alpha,
                        float pixelsPerUnit, Rect clip) {
    if (!g.activeSelf() || g.isDestroying()) return;
    alpha = GroupAlpha(g, alpha);
    if (alpha <= 0) return;
    UiDrawState state{NodeMatrix(g, parent), pixelsPerUnit, screen_.y, alpha};
    ForEach<Selectable>(g, [](Selectable& s) { s.ApplyTransition(); });
    RectTransform* rt = RectOf(g);
    // Whatever lies wholly outside the clip (rows scrolled out of a list) is not drawn at all.
    const bool visible = !rt || Overlaps(PixelBounds(state, rt->rect()), clip);
    // This skips only the object's own graphics. Children are still visited, as they may reach
    // into the clip from a parent that lies outside it.
    if (visible) {
        ForEach<Graphic>(g, [&](Graphic& gr) {
            if (&gr == cover_) {  // the cover and what lies on it are seen
                covering_ = false;
                dc.SetCovered(false);
            }
            // Covered graphics are still drawn until the context reports their time as spent; from
            // then on they are skipped up to the cover.
            if (covering_ && dc.CoveredTimeSpent()) return;
            gr.Draw(dc, state);
        });
    }
    const bool masks = rt && FirstEnabled<RectMask>(g);
    if (masks) {
        const Rect r = PixelBounds(state, rt->rect());
        // Must be matched by the PopClip at the end, so no return may be added in between. `clip`
        // is narrowed alongside, so that rows outside the mask are skipped and not just cut.
        dc.PushClip(r);
        clip = Intersect(clip, r);
    }
    const std::vector<Transform*> children = g.transform().children();
    for (Transform* child : children)
        DrawNode(dc, child->gameObject(), &state.toCanvas, alpha, pixelsPerUnit, clip);
    if (visible) ForEach<InputField>(g, [&](InputField& f) { f.DrawCaret(dc, state); });
    if (masks) dc.PopClip();
}

// ---------------------------------------------------------------- scripts

namespace {

// The active controls under `g` with this handler; with no handler, every
// active control that has one.
void Collect(GameObject& g, std::optional<std::string_view> handler,
             std::vector<Selectable*>& out) {
    // An inactive object hides its whole subtree. Controls are listed parent first and then child
    // by child, so the order is that of drawing.
    if (!g.activeSelf() || g.isDestroying()) return;
    for (const auto& c : g.components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (!s || !s->isActiveAndEnabled()) continue;
        if (handler ? s->handler == *handler : !s->handler.empty()) out.push_back(s);
    }
    for (Transform* child : g.transform().children()) Collect(child->gameObject(), handler, out);
}

// Whether the pixel lies inside every mask above `g` (a row scrolled out of
// its list is not on screen, whatever lies at its place).
bool InsideMasks(GameObject& g, Vec2 pixel) {
    // Starts at the parent: a mask on the control itself does not count. The climb stops where the
    // chain of RectTransforms ends.
    for (Transform* t = g.transform().parent(); t; t = t->parent()) {
        GameObject& up = t->gameObject();
        RectTransform* rt = RectOf(up);
        if (!rt) break;
        if (FirstEnabled<RectMask>(up) && !rt->ContainsScreenPoint(pixel)) return false;
    }
    return true;
}

}  // namespace

bool UiSystem::IsFrontMostAt(Selectable& control, Vec2 pixel) {
    // The press target is compared, not the object hit, so a label lying on a button does not hide
    // the button from this test.
    return PressTargetAt(pixel) == &control.gameObject();
}

// Looks for a control by handler, front canvas first. The first one that a press at its centre
// would reach is returned at once; failing that, the first that is visible but covered, so that
// LocateControl can say what lies over it.
std::optional<UiSystem::FoundControl> UiSystem::FindControl(std::string_view handler) {
    Layout();
    std::vector<Selectable*> found;
    const std::vector<Canvas*> canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        Collect((*it)->gameObject(), handler, found);
    std::optional<FoundControl> best;
    for (Selectable* s : found) {
        RectTransform* rt = RectOf(s->gameObject());
        if (!rt || !s->IsInteractable() || CanvasGroup::AlphaOf(s->gameObject()) <= 0) continue;
        const Vec2 c = rt->ScreenCenter();
        // The far edges are outside: on a screen 1920 wide, a centre at 1919.5 counts and one at
        // 1920 does not.
        if (c.x < 0 || c.y < 0 || c.x >= screen_.x || c.y >= screen_.y) continue;
        if (!InsideMasks(s->gameObject(), c)) continue;
        if (IsFrontMostAt(*s, c)) return FoundControl{s, c};
        if (!best) best = FoundControl{s, c};
    }
    return best;
}

// Lists the controls that a click at their centre would reach. Unlike FindControl it leaves
// covered ones out, and it needs no handler name.
std::vector<UiSystem::FoundControl> UiSystem::ClickableControls() {
    Layout();
    std::vector<FoundControl> out;
    for (Canvas* canvas : SortedCanvases()) {
        std::vector<GameObject*> stack{&canvas->gameObject()};
        while (!stack.empty()) {  // depth first, in the order they are drawn
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->activeSelf() || g->isDestroying()) continue;
            const auto& children = g->transform().children();
            // Pushed last to first, so the first child is popped first and the walk matches
            // DrawNode's order.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(&(*it)->gameObject());
            auto* s = FirstEnabled<Selectable>(*g);
            RectTransform* rt = RectOf(*g);
            // The cast asks whether the control itself takes clicks; a handler on another
            // component of the object does not count.
            if (!s || !rt || !dynamic_cast<IPointerClickHandler*>(s) || !s->IsInteractable() ||
                CanvasGroup::AlphaOf(*g) <= 0)
                continue;
            const Vec2 c = rt->ScreenCenter();
            if (c.x < 0 || c.y < 0 || c.x >= screen_.x || c.y >= screen_.y) continue;
            if (InsideMasks(*g, c) && IsFrontMostAt(*s, c)) out.push_back({s, c});
        }
    }
    return out;
}

// Gives the pixel at which to press a control, or nothing and the reason in `why`, which is left
// alone on success.
std::optional<Vec2> UiSystem::LocateControl(std::string_view handler, std::string& why) {
    const std::optional<FoundControl> f = FindControl(handler);
    if (!f) {
        Layout();
        // Searched again without the visibility tests, to tell a handler that does not exist from
        // one that cannot be pressed now.
        std::vector<Selectable*> any;
        for (Canvas* c : SortedCanvases()) Collect(c->gameObject(), handler, any);
        why = any.empty() ? "no control on screen has the handler '" + std::string(handler) + "'"
                          : "the control '" + std::string(handler) +
                                "' is hidden, off the screen or not interactable";
        return std::nullopt;
    }
    // FindControl may have fallen back on a covered control, so this is asked again. `over` is
    // null when no graphic at that point takes the pointer.
    if (!IsFrontMostAt(*f->control, f->center)) {
        GameObject* over = Raycast(f->center);
        why = "the control '" + std::string(handler) + "' is covered by '" +
              (over ? over->name() : std::string("nothing")) + "'";
        return std::nullopt;
    }
    return f->center;
}

namespace {

// Unlike Collect, this also takes inactive objects and disabled controls, so Handlers lists every
// name in the scene's canvases whether or not it can be pressed.
void CollectHandlers(const GameObject& g, std::vector<std::string>& out) {
    for (const auto& c : g.components()) {
        const auto* s = dynamic_cast<const Selectable*>(c.get());
        if (s && !s->handler.empty()) out.push_back(s->handler);
    }
    for (Transform* child : g.transform().children()) CollectHandlers(child->gameObject(), out);
}

}  // namespace

std::vector<std::string> UiSystem::Handlers() const {
    std::vector<std::string> handlers;
    for (Canvas* c : Canvas::InScene(*scene_)) CollectHandlers(c->gameObject(), handlers);
    std::sort(handlers.begin(), handlers.end());
    // Unique removes only neighbours that are equal, so the names must be sorted first.
    handlers.erase(std::unique(handlers.begin(), handlers.end()), handlers.end());
    return handlers;
}

std::vector<std::string> UiSystem::ReachableControls() {
    Layout();
    std::vector<Selectable*> all;
    for (Canvas* c : SortedCanvases()) Collect(c->gameObject(), std::nullopt, all);
    std::vector<std::string> handlers;
    for (const Selectable* s : all) handlers.push_back(s->handler);
    std::sort(handlers.begin(), handlers.end());
    handlers.erase(std::unique(handlers.begin(), handlers.end()), handlers.end());
    // Each name costs several layouts and raycasts, so duplicates are removed beforehand. One
    // reachable control is enough to keep a handler that several share.
    std::erase_if(handlers, [this](const std::string& h) {
        std::string why;
        return !LocateControl(h, why);
    });
    return handlers;
}

// Puts text into the input field with this object name or handler. The first match decides: if it
// is not interactable the call fails, even if another field of the same name could take the text.
bool UiSystem::TypeText(std::string_view fieldOrHandler, std::string_view text, std::string& why) {
    Layout();
    for (Canvas* c : SortedCanvases()) {
        std::vector<GameObject*> stack{&c->gameObject()};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->activeSelf() || g->isDestroying()) continue;
            // Children are pushed in order and popped from the back, so within a canvas later
            // children are searched first.
            for (Transform* child : g->transform().children())
                stack.push_back(&child->gameObject());
            InputField* f = g->GetComponent<InputField>();
            if (!f || !f->isActiveAndEnabled() ||
                (g->name() != fieldOrHandler && f->handler != fieldOrHandler))
                continue;
            if (!f->IsInteractable() || CanvasGroup::AlphaOf(*g) <= 0) {
                why = "the input field '" + std::string(fieldOrHandler) + "' is not interactable";
                return false;
            }
            // Focusing the field takes the focus from any other first; the text is set while the
            // field is active, and the second call then lets it go, so no field is focused
            // afterwards.
            Focus(f);
            f->setText(text);
            Focus(nullptr);
            return true;
        }
    }
    why = "no input field on screen is named '" + std::string(fieldOrHandler) + "'";
    return false;
}

}  // namespace engine::ui
