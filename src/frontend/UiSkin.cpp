/*
 * Builds the pieces the game's screens share, mostly by creating a plain engine control and then
 * overriding its sprite, colours and text settings. The builders hang the new object under the
 * given parent and return a reference, leaving its placing to the caller except for the corner
 * button. SetCountdown and SlicedPanel instead change something that already exists. Localized
 * labels start with an empty string and take their wording from the term given to LocalizedText.
 */
#include "frontend/UiSkin.h"

#include "art/UiArt.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace skin {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::LocalizedText;
using engine::ui::Text;

namespace {

// The nine-sliced `sprite` with corners of `border`, untinted.
Image& Sliced(Image& image, const std::string& sprite, float border) {
    image.sprite = sprite;
    image.type = Image::Type::Sliced;
    // Slicing keeps the corners at this width and stretches what lies between, so the border has
    // to match the frame drawn in the sprite.
    image.sliceBorder = border;
    image.color = kWhite;
    return image;
}

}  // namespace

engine::ui::Canvas& ScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::ui::Canvas& canvas =
        engine::ui::CreateCanvas(scene, name, kReference, 0.5f, sortingOrder);
    // Relies on CreateCanvas having put a scaler on the canvas's own object.
    canvas.gameObject().GetComponent<engine::ui::CanvasScaler>()->screenMatchMode =
        engine::ui::CanvasScaler::ScreenMatchMode::Expand;
    return canvas;
}

void SetCountdown(Text& text, const std::string& value) {
    text.text = value;
    // An empty value hides the plate and, with it, the text as its child; a text without a parent
    // only has its string changed.
    if (engine::Transform* plate = text.transform().parent())
        plate->gameObject().SetActive(!value.empty());
}

Image& SlicedPanel(Image& image) { return Sliced(image, "ui/panel", art::kPanelBorder); }

Image& Picture(engine::Transform& parent, const std::string& name, const std::string& sprite,
               engine::Vec2 size) {
    Image& image = engine::ui::CreateImage(parent, name, size, kWhite, sprite);
    image.raycastTarget = false;
    return image;
}

Text& Label(engine::Transform& parent, const std::string& name, const std::string& term,
            int fontSize, engine::Vec2 size, Text::Align align, engine::Color color) {
    Text& t = engine::ui::CreateText(parent, name, "", fontSize, size, align);
    t.color = color;
    t.gameObject().AddComponent<LocalizedText>().setTerm(term);
    return t;
}

Text& Readout(engine::Transform& parent, const std::string& name, const std::string& text,
              int fontSize, engine::Vec2 size, Text::Align align, engine::Color color, bool wrap) {
    // No LocalizedText is attached, so the wording stays the caller's to write.
    Text& t = engine::ui::CreateText(parent, name, text, fontSize, size, align);
    t.color = color;
    t.bold = true;
    t.wrap = wrap;
    return t;
}

Button& SkinnedButton(engine::Transform& parent, const std::string& name, const std::string& term,
                      const std::string& handler, engine::Vec2 size, int fontSize) {
    Button& b = engine::ui::CreateButton(parent, name, "", handler, size);
    // The image that came with the button becomes its frame, so no second one is added.
    Sliced(*b.gameObject().GetComponent<Image>(), "ui/button", art::kButtonBorder);
    Text* label = b.gameObject().GetComponentInChildren<Text>(true);
    label->fontSize = fontSize;
    label->bold = true;
    label->color = kInk;
    label->gameObject().AddComponent<LocalizedText>().setTerm(term);
    return b;
}

Button& CornerCloseButton(engine::Transform& parent, const std::string& name,
                          const std::string& handler) {
    Button& close = engine::ui::CreateButton(parent, name, "", handler, {56, 56});
    Image* cross = close.gameObject().GetComponent<Image>();
    cross->sprite = "icon/close";
    cross->color = kWhite;
    engine::ui::RectTransform* rt = engine::ui::RectOf(close.gameObject());
    // Anchors and pivot share the upper-right corner, so the offset runs inwards: the 56-unit
    // square covers 16 to 72 units from the top and right edges.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->anchoredPosition = {-16, -16};
    close.focusLast = true;
    return close;
}

engine::ui::Toggle& Switch(engine::Transform& parent, const std::string& name,
                           const std::string& handler, std::array<engine::ObjectId, 2>& looks) {
    engine::GameObject& g = engine::ui::CreateGroup(parent, name, {96, 48});
    auto& t = g.AddComponent<engine::ui::Toggle>();
    t.handler = handler;
    // The state is shown by the two images, so the toggle's own transition is turned off. Nothing
    // here swaps them on a change: the owner does that through the ids in `looks`.
    t.transition = engine::ui::Selectable::Transition::None;
    Image& off = engine::ui::CreateImage(g.transform(), "Off", {0, 0}, kWhite, "ui/toggle_off");
    Image& on = engine::ui::CreateImage(g.transform(), "On", {0, 0}, kWhite, "ui/toggle_on");
    // Both images are created with size zero and get their size from the group by stretching.
    engine::ui::RectOf(off.gameObject())->StretchToParent();
    engine::ui::RectOf(on.gameObject())->StretchToParent();
    // Hidden to agree with the on state set below; an owner whose stored setting is off has to
    // change both the state and the look.
    off.gameObject().SetActive(false);
    looks = {off.gameObject().id(), on.gameObject().id()};
    // Sets the starting state without reporting it as a change.
    t.SetIsOnWithoutNotify(true);
    return t;
}

}  // namespace skin
