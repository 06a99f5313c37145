/*
 * Builds complete controls out of plain UI objects. CreateUiObject gives every object its
 * RectTransform, so the later steps can rely on RectOf finding one; CreateGroup, CreateImage and
 * CreateText build on it, and the larger controls build on those. Each larger control follows the
 * same order: make the object, add its graphics and parts, point the control at them, and only
 * then call the step that lays it out or sets its state.
 */
#include "engine/ui/DefaultControls.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {
namespace {

const Color kControl{0.24f, 0.42f, 0.68f, 1};
const Color kField{0.95f, 0.95f, 0.95f, 1};
const Color kTrack{0.15f, 0.15f, 0.18f, 1};
const Color kInk{0.1f, 0.1f, 0.12f, 1};

}  // namespace

GameObject& CreateUiObject(Scene& scene, std::string name, Transform* parent, Vec2 size) {
    GameObject& g = scene.CreateObject(std::move(name), parent);
    g.AddComponent<RectTransform>().sizeDelta = size;
    return g;
}

GameObject& CreateGroup(Transform& parent, std::string name, Vec2 size) {
    return CreateUiObject(parent.gameObject().scene(), std::move(name), &parent, size);
}

// Anchors and pivot all go to the upper-left corner, and y is negated because UI space has y up:
// (40, 100) becomes an anchoredPosition of (40, -100). The element must already have a
// RectTransform.
RectTransform& PlaceTopLeft(GameObject& element, float x, float y) {
    RectTransform* rt = RectOf(element);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -y};
    return *rt;
}

Canvas& CreateCanvas(Scene& scene, std::string name, Vec2 referenceResolution,
                     float matchWidthOrHeight, int sortingOrder) {
    GameObject& g = CreateUiObject(scene, std::move(name), nullptr, referenceResolution);
    // The scaler is added and filled in before the canvas, because the canvas looks for a scaler
    // on its own object when it wakes and would use a scale of 1 without one.
    auto& scaler = g.AddComponent<CanvasScaler>();
    scaler.referenceResolution = referenceResolution;
    scaler.matchWidthOrHeight = matchWidthOrHeight;
    auto& canvas = g.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

Image& CreateImage(Transform& parent, std::string name, Vec2 size, Color color,
                   std::string sprite) {
    auto& image = CreateGroup(parent, std::move(name), size).AddComponent<Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    return image;
}

Text& CreateText(Transform& parent, std::string name, std::string text, int fontSize, Vec2 size,
                 Text::Align alignment) {
    auto& t = CreateGroup(parent, std::move(name), size).AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.alignment = alignment;
    return t;
}

Button& CreateButton(Transform& parent, std::string name, std::string label, std::string handler,
                     Vec2 size) {
    GameObject& g = CreateGroup(parent, std::move(name), size);
    auto& background = g.AddComponent<Image>();
    background.color = kControl;
    auto& button = g.AddComponent<Button>();
    button.targetGraphic = &background;
    button.handler = std::move(handler);
    // The zero size is only a placeholder; the label takes its rectangle from the button through
    // StretchToParent, so it follows when the button is resized.
    Text& text = CreateText(g.transform(), "Text", std::move(label), 26, {0, 0});
    RectOf(text.gameObject())->StretchToParent();
    return button;
}

Toggle& CreateToggle(Transform& parent, std::string name, std::string label, Vec2 size,
                     ToggleGroup* group) {
    GameObject& g = CreateGroup(parent, std::move(name), size);
    auto& toggle = g.AddComponent<Toggle>();
    // The box is a square as tall as the control. For a size of 380x36 the box is 36 wide, the
    // mark 21.6, and the label starts at 46, leaving a gap of 10.
    const float box = size.y;
    Image& background = CreateImage(g.transform(), "Background", {box, box}, kField);
    RectOf(background.gameObject())
        ->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, box);
    // A child of the box rather than of the toggle, so it stays centred in the box wherever that
    // is placed.
    Image& mark =
        CreateImage(background.transform(), "Checkmark", {box * 0.6f, box * 0.6f}, kControl);
    Text& text =
        CreateText(g.transform(), "Label", std::move(label), 24, {0, 0}, Text::Align::MiddleLeft);
    text.raycastTarget = true;  // a press on the label flips the toggle too
    RectTransform* lt = RectOf(text.gameObject());
    lt->StretchToParent();
    lt->setOffsetMin({box + 10, 0});
    toggle.targetGraphic = &background;
    toggle.graphic = &mark;
    // Comes after the mark is wired to the toggle and before the group is joined, so a new toggle
    // enters its group switched off and no listener hears of it.
    toggle.SetIsOnWithoutNotify(false);
    if (group) toggle.SetGroup(group);
    return toggle;
}

InputField& CreateInputField(Transform& parent, std::string name, std::string placeholder,
                             Vec2 size, InputField::ContentType type) {
    GameObject& g = CreateGroup(parent, std::move(name), size);
    auto& background = g.AddComponent<Image>();
    background.color = kField;
    auto& field = g.AddComponent<InputField>();
    field.targetGraphic = &background;
    field.contentType = type;
    // Shared by the hint and the typed text, so both lie on the same rectangle and the text
    // appears exactly where the hint was. The upper offsets are negative because they are measured
    // inward from the parent's upper-right corner.
    auto inset = [](Text& t) {
        RectTransform* rt = RectOf(t.gameObject());
        rt->StretchToParent();
        rt->setOffsetMin({10, 4});
        rt->setOffsetMax({-10, -4});
        t.wrap = false;
    };
    Text& hint = CreateText(g.transform(), "Placeholder", std::move(placeholder), 24, {0, 0},
                            Text::Align::MiddleLeft);
    hint.color = {0.45f, 0.45f, 0.5f, 1};
    inset(hint);
    Text& text = CreateText(g.transform(), "Text", "", 24, {0, 0}, Text::Align::MiddleLeft);
    text.color = kInk;
    inset(text);
    field.textComponent = &text;
    field.placeholder = &hint;
    // Needs both texts and the content type in place, so it stays last.
    field.SetLayout();
    return field;
}

Scrollbar& CreateScrollbar(Transform& parent, std::string name, Vec2 size,
                           Scrollbar::Direction direction) {
    GameObject& g = CreateGroup(parent, std::move(name), size);
    g.AddComponent<Image>().color = kTrack;
    auto& bar = g.AddComponent<Scrollbar>();
    bar.direction = direction;
    // The handle lives in an area of its own that fills the track, so the handle's anchors are
    // relative to that area and not to the bar object.
    GameObject& area = CreateGroup(g.transform(), "Sliding Area", {0, 0});
    RectOf(area)->StretchToParent();
    Image& handle = CreateImage(area.transform(), "Handle", {0, 0}, kControl);
    RectTransform* ht = RectOf(handle.gameObject());
    ht->StretchToParent();
    bar.handleRect = ht;
    bar.targetGraphic = &handle;
    // Direction and handle must be set by now, as the layout places the one along the other.
    bar.SetLayout();
    return bar;
}

ScrollRect& CreateScrollView(Transform& parent, std::string name, Vec2 size, float scrollbarWidth) {
    GameObject& g = CreateGroup(parent, std::move(name), size);
    g.AddComponent<Image>().color = {0.16f, 0.17f, 0.22f, 1};
    auto& scroll = g.AddComponent<ScrollRect>();
    scroll.horizontal = false;

    GameObject& view = CreateGroup(g.transform(), "Viewport", {0, 0});
    RectTransform* vt = RectOf(view);
    vt->StretchToParent();
    // Pulls the right edge in by the bar's width, so the rows end where the scroll bar begins.
    vt->setOffsetMax({-scrollbarWidth, 0});
    view.AddComponent<RectMask>();
    // Clear, but it catches drags in the gaps between rows.
    view.AddComponent<Image>().color = {1, 1, 1, 0};

    GameObject& content = CreateGroup(view.transform(), "Content", {0, size.y});
    RectTransform* ct = RectOf(content);
    // Anchored along the viewport's top edge: the width follows the viewport, and with the pivot
    // at the top a greater sizeDelta.y extends the content downward while its top stays put.
    // Callers set that height to suit their rows.
    ct->anchorMin = {0, 1};
    ct->anchorMax = {1, 1};
    ct->pivot = {0.5f, 1};
    ct->sizeDelta = {0, size.y};
    ct->anchoredPosition = {0, 0};

    Scrollbar& bar = CreateScrollbar(g.transform(), "Scrollbar Vertical", {scrollbarWidth, 0});
    RectTransform* bt = RectOf(bar.gameObject());
    // Anchored along the whole right edge, so a sizeDelta.y of 0 means the full height of the
    // view, and the pivot at x = 1 keeps the bar inside it.
    bt->anchorMin = {1, 0};
    bt->anchorMax = {1, 1};
    bt->pivot = {1, 0.5f};
    bt->sizeDelta = {scrollbarWidth, 0};

    scroll.content = ct;
    scroll.viewport = vt;
    // The bar is attached after content and viewport, the two rectangles whose sizes decide how
    // far there is to scroll.
    scroll.SetVerticalScrollbar(&bar);
    return scroll;
}

}  // namespace engine::ui
