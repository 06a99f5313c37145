#pragma once
// The UI of one scene: lays out, draws and routes the pointer and the
// keyboard to every canvas of the scene.
//
// The app feeds it the screen (SetScreen), the pointer (PointerDown / Up /
// Move / Scroll, in screen pixels from the top-left corner, y down, one id per
// pointer) and typed text (InsertText, Backspace, Submit, for the focused
// input field), and calls Draw from the scene's render phase.
//
// A press goes to the front-most raycast target under the pointer: canvases
// of higher sorting order first, then within a canvas later siblings before
// earlier ones and children before their parent. Inactive objects, branches
// under a canvas group that lets presses through, non-raycast graphics and
// whatever a RectMask clips are skipped. The event then goes to the first
// object, from the target upward, that handles it (see PointerEvents.h); a
// control that is not interactable takes the press and ignores it, so it
// never falls through to what lies behind. The keys move a focus through
// the controls (KeyFocus), drawn over the rest; the pointer hides it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/input/PointerSink.h"
#include "engine/render/Screen.h"
#include "engine/script/UiAutomation.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
class DrawContext;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class InputField;
class Selectable;

class UiSystem : public PointerSink, public UiAutomation {
  public:
    explicit UiSystem(Scene& scene);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The screen in pixels, its safe area (pixels, lower-left origin, y up)
    /// and how the device is held (by default as the screen's shape has it).
    void SetScreen(Vec2 pixels, Rect safeArea, ScreenOrientation orientation);
    void SetScreen(Vec2 pixels, Rect safeArea) {
        SetScreen(pixels, safeArea, OrientationOfShape(pixels.x, pixels.y));
    }
    void SetScreen(Vec2 pixels) { SetScreen(pixels, {0, 0, pixels.x, pixels.y}); }
    Vec2 screenSize() const { return screen_; }
    Scene& scene() const { return *scene_; }

    /// Places every canvas on the screen and runs the layout components
    /// (layout groups, scroll rects, safe areas...), parents first. Pointer
    /// routing, drawing and the queries below do it first themselves.
    void Layout();

    /// Pixels a pressed pointer moves before it drags (and a click is off,
    /// when the drag goes to another object than the press).
    float dragThreshold = 10;

    void PointerDown(int pointerId, Vec2 pixel) override;
    void PointerUp(int pointerId, Vec2 pixel) override;
    void PointerMove(int pointerId, Vec2 pixel) override;
    /// The wheel: `delta` x right, y away from the player, in steps.
    void Scroll(Vec2 pixel, Vec2 delta);
    /// Lets go of every pointer that is down, without clicks (the window lost
    /// the focus): what they pressed hears the release, a drag ends.
    void ReleaseAllPointers();

    // The keyboard, for the focused input field (a click focuses one).
    void InsertText(std::string_view utf8);
    void Backspace();
    void Submit();
    InputField* focusedField() const;

    /// Draws every canvas, lowest sorting order first, each in hierarchy order.
    /// What a screen cover (see CoversScreen) hides is drawn covered
    /// (DrawContext::SetCovered).
    void Draw(DrawContext& dc);
    /// Whether a plain, opaque picture hides the whole screen: a panel at the
    /// top of a canvas (a loading screen) that covers the screen untinted by
    /// any fade. The world and what is drawn before it need not be seen.
    bool CoversScreen();

    /// The front-most raycast target under the pixel, or nullptr.
    GameObject* Raycast(Vec2 pixel);
    /// The object a press at the pixel would reach (the target or the first
    /// parent handling presses or clicks), or nullptr.
    GameObject* PressTargetAt(Vec2 pixel);

    struct FoundControl {
        Selectable* control = nullptr;
        Vec2 center;  // screen pixels
    };
    /// A visible (active, not faded out, its centre on screen and not clipped
    /// away by a mask) and
    /// interactable control whose handler is `handler`; the one a press at
    /// its centre reaches if there are several.
    std::optional<FoundControl> FindControl(std::string_view handler);
    /// Whether a press at `pixel` reaches `control` (nothing lies over it).
    bool IsFrontMostAt(Selectable& control, Vec2 pixel);
    /// Every visible, interactable control that a click presses and a press
    /// at its centre reaches, in the order they are drawn.
    std::vector<FoundControl> ClickableControls();

    /// The keyboard's and the gamepad's focus among the controls.
    KeyFocus& keyFocus() { return keyFocus_; }

    // For play scripts.
    /// The centre of the control FindControl finds, if a press there reaches
    /// it; otherwise nullopt with the reason in `why`.
    std::optional<Vec2> LocateControl(std::string_view handler, std::string& why) override;
    std::vector<std::string> ReachableControls() override;
    /// The handlers of every control on the scene's canvases, shown or
    /// hidden, sorted, each once: every name a script's `click` can take.
    std::vector<std::string> Handlers() const;
    /// Types `text` into the visible, interactable input field named
    /// `fieldOrHandler` (object name or handler), replacing its text, and
    /// ends the edit. False with `why` if there is none.
    bool TypeText(std::string_view fieldOrHandler, std::string_view text,
                  std::string& why) override;

  private:
    struct PointerState {
        ObjectId press, click, drag;
        Vec2 pressPosition, lastPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    std::vector<Canvas*> SortedCanvases() const;
    void LayoutNode(GameObject& g);
    GameObject* RaycastNode(GameObject& g, Vec2 canvasPoint, const Affine2* parent);
    void DrawNode(DrawContext& dc, GameObject& g, const Affine2* parent, float alpha,
                  float pixelsPerUnit, Rect clip);
    /// The front-most screen cover, or nullptr (laid out first).
    const Graphic* ScreenCover() const;
    void Focus(InputField* field);
    PointerEventData EventFor(int pointerId, const PointerState& s, Vec2 pixel, Vec2 delta) const;
    // Sends the release (and the end of a drag) of a pointer, with a click
    // only if `clickTarget` is the object it pressed.
    void Release(int pointerId, const PointerState& s, Vec2 pixel, GameObject* clickTarget);
    GameObject* Resolve(ObjectId id) const;

    Scene* scene_;
    Vec2 screen_{1280, 720};
    Rect safeArea_{0, 0, 1280, 720};
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    std::map<int, PointerState> pointers_;
    ObjectId focused_;
    KeyFocus keyFocus_{*this};
    const Graphic* cover_ = nullptr;  // while drawing: the screen cover
    bool covering_ = false;           // while drawing: the cover is not reached yet
};

/// The UI of this run, whose focus the game's keys move (nullptr for none).
UiSystem* CurrentUi();
/// Makes `ui` (not owned; nullptr for none) current; returns the one it replaces.
UiSystem* SetCurrent(UiSystem* ui);

}  // namespace engine::ui
