/*
 * Builds the message layer and the credits screen, each on a canvas of its own, out of plain
 * layout code with fixed pixel positions. One GeneralMessagePopUp component is created first; each
 * pop-up builder then lays out its panel, ties buttons to that component and writes the finished
 * texts, images and roots into its fields. The sliding pop-ups stay active and are parked at the
 * component's hidden position, while the tutorial and the credits are switched off instead. Build
 * order is also draw order on the message canvas.
 */
#include "hud/MessageScreen.h"

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/UiSkin.h"
#include "hud/GeneralMessagePopUp.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace engine::ui;
using skin::kGold;
using skin::kInk;
using skin::kWhite;
using skin::SkinnedButton;
using skin::SlicedPanel;

using PopUpRef = ComponentRef<GeneralMessagePopUp>;

const Color kDim{0, 0, 0, 0.6f};  // the screen behind a pop-up that waits for the player

// RewardMessage hands the whole list to the pop-up and also starts its picture on entry 0, so a
// change of order here changes both.
const std::array<std::string, 7> kItemSprites{"item/pulse",  "item/repair",   "item/fuelpack",
                                              "item/speed",  "item/teleport", "item/seminuke",
                                              "item/bignuke"};

// [SECTION] layout helpers

// A picture at its upper-left corner, kept in its proportions.
Image& Picture(Transform& parent, const std::string& name, const std::string& sprite, Vec2 size,
               float x, float y) {
    // With the proportions kept, `size` is a box the sprite is fitted into, so a sprite of another
    // shape leaves part of the box empty.
    Image& image = skin::Picture(parent, name, sprite, size);
    image.preserveAspect = true;
    return PlaceTopLeft(image, x, y);
}

// The vehicle put together from its parts at their mounting points (body
// 160 x 96 pixels drawn `scale` times as large), its upper-left corner at (x, y).
void Vehicle(Transform& parent, float scale, float x, float y) {
    // The body comes last so that it covers the inner parts of the tyres and the drill. At scale
    // 0.5 and (110, 126) the first tyre is 18 x 18 at (123, 157), the drill 32 x 24 at (182, 144)
    // and the body 80 x 48 at the given corner.
    Picture(parent, "Tyre0", "vehicle/tyre_0", {36 * scale, 36 * scale}, x + 26 * scale,
            y + 62 * scale);
    Picture(parent, "Tyre1", "vehicle/tyre_0", {36 * scale, 36 * scale}, x + 96 * scale,
            y + 62 * scale);
    Picture(parent, "Drill", "vehicle/drill_0_0", {64 * scale, 48 * scale}, x + 144 * scale,
            y + 36 * scale);
    Picture(parent, "Body", "vehicle/body_0", {160 * scale, 96 * scale}, x, y);
}

// A text the pop-up fills in when it shows.
Text& Field(Transform& parent, const std::string& name, int fontSize, Vec2 size, Text::Align align,
            Color color, float x, float y) {
    // Starts empty. The reference returned is what a builder stores in the pop-up, so the text can
    // be filled in later.
    Text& t = CreateText(parent, name, "", fontSize, size, align);
    t.color = color;
    return PlaceTopLeft(t, x, y);
}

// A fixed text showing `term` in the current language.
Text& Label(Transform& parent, const std::string& name, const std::string& term, int fontSize,
            Vec2 size, Text::Align align, Color color, float x, float y) {
    return PlaceTopLeft(skin::Label(parent, name, term, fontSize, size, align, color), x, y);
}

Button& PopUpButton(Transform& parent, const std::string& name, const std::string& term,
                    const std::string& handler, Vec2 size, int fontSize, float x, float y) {
    // The handler name travels with the button as a string; the pop-up's own method is attached
    // separately through OnClick.
    return PlaceTopLeft(SkinnedButton(parent, name, term, handler, size, fontSize), x, y);
}

// The round close button in a panel's corner.
Button& CloseButton(Transform& parent, const std::string& handler, float size, float x, float y) {
    // The object is named "Close" in whichever panel it sits, so the handler name tells one from
    // another. The face is used without a null check: CreateButton has to put an Image on the
    // button's own object.
    Button& b = CreateButton(parent, "Close", "", handler, {size, size});
    Image* face = b.gameObject().GetComponent<Image>();
    face->sprite = "icon/close";
    face->color = kWhite;
    face->preserveAspect = true;
    return PlaceTopLeft(b, x, y);
}

// Ties a click to a method of the pop-up. The reference is captured by value because the listener
// outlives the builder's locals, and it is resolved at each click: if it yields no component, the
// click does nothing.
void OnClick(Button& b, const PopUpRef& popUp, void (GeneralMessagePopUp::*op)()) {
    b.onClick.AddListener([popUp, op] {
        if (GeneralMessagePopUp* p = popUp.get()) (p->*op)();
    });
}

// A pop-up that waits for the player: a dimmed screen that takes every
// press, with the skin's panel of `box` in its middle. The dimmed screen is
// what slides; it rests above the screen.
struct Modal {
    // The dimmed full-screen part, handed to the pop-up as the thing to move.
    RectTransform* root;
    // The panel inside it, the parent for contents; positions are measured from this panel's
    // upper-left corner.
    Transform* box;
};

// Leaves the pop-up active but out of place, so showing it is a matter of moving `root`. The size
// {0, 0} is a placeholder that the stretch replaces, and the hidden offset is set after the
// stretch so that it has the last word on the position.
Modal ModalPanel(Transform& parent, const std::string& name, Vec2 box) {
    Image& dim = CreateImage(parent, name, {0, 0}, kDim);
    RectTransform* rt = RectOf(dim.gameObject());
    rt->StretchToParent();
    rt->anchoredPosition = GeneralMessagePopUp::kHiddenPosition;
    Image& panel = SlicedPanel(CreateImage(dim.transform(), "Panel", box, kWhite));
    return {rt, &panel.transform()};
}

// [SECTION] the pop-ups

void TimedPopUp(Transform& root, GeneralMessagePopUp& p, const PopUpRef& ref) {
    // Hangs from the top edge of the screen, a little below it. The title,
    // the description (up to four lines in any language) and the reward lie
    // one under another.
    GameObject& holder = CreateGroup(root, "GemMessagePopup", {620, 254});
    // Anchor and pivot are both the top centre, so a position of zero puts the holder's top edge
    // on the screen's top edge. The box starts 14 lower, and 14 + 240 gives the holder's height of
    // 254.
    RectTransform* rt = RectOf(holder);
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = GeneralMessagePopUp::kHiddenPosition;
    Image& box = SlicedPanel(CreateImage(holder.transform(), "Panel", {620, 240}, kWhite));
    PlaceTopLeft(box, 0, 14);
    Transform& b = box.transform();
    Picture(b, "Gem", "icon/gem", {64, 64}, 26, 88);
    Text& title = Field(b, "Title", 30, {440, 44}, Text::Align::MiddleLeft, kGold, 106, 16);
    title.bold = true;
    // Four lines in a height of 120 leave 30 for each line of size 24. The box ends at 64 + 120 =
    // 184, just above the reward at 186.
    Text& message = Field(b, "Message", 24, {470, 120}, Text::Align::UpperLeft, kInk, 106, 64);
    Text& reward = Field(b, "Reward", 28, {470, 40}, Text::Align::MiddleLeft, kGold, 106, 186);
    reward.bold = true;
    OnClick(CloseButton(b, "BackPopUp", 44, 562, 12), ref, &GeneralMessagePopUp::BackPopUp);

    p.gemMessageShowPopup = rt;
    p.titleTxt = title;
    p.messgaeTxt = message;
    p.rewardTxt = reward;
}

void GeneralMessage(Transform& root, GeneralMessagePopUp& p, const PopUpRef& ref) {
    const Modal m = ModalPanel(root, "GeneralMessagePopup", {760, 420});
    Transform& b = *m.box;
    Text& title = Field(b, "Title", 36, {680, 56}, Text::Align::MiddleCenter, kGold, 40, 28);
    title.bold = true;
    Text& message = Field(b, "Message", 28, {660, 200}, Text::Align::UpperCenter, kInk, 50, 100);
    OnClick(PopUpButton(b, "Continue", "msg_continue", "GeneralPopUpBack", {228, 68}, 30, 496, 324),
            ref, &GeneralMessagePopUp::GeneralPopUpBack);
    // Mirrors Continue: Skip begins 36 from the left edge and Continue ends 36 from the right (496
    // + 228 = 724 of 760). The two heights differ, but both centres lie at 358.
    Button& skip = PopUpButton(b, "Skip", "msg_skip", "SkipTutorial", {170, 56}, 26, 36, 330);
    OnClick(skip, ref, &GeneralMessagePopUp::SkipTutorial);
    // Hidden by itself, apart from the panel, so an ordinary message shows Continue alone. The
    // pop-up gets the object's id and can switch it on when a message may be skipped.
    skip.gameObject().SetActive(false);

    p.generalMessageShowPopup = m.root;
    p.generalTitleTxt = title;
    p.generalMessageTxt = message;
    p.SkipBtnObj = skip.gameObject().id();
}

void RewardMessage(Transform& root, GeneralMessagePopUp& p, const PopUpRef& ref) {
    const Modal m = ModalPanel(root, "RewardMessagePopup", {560, 440});
    Transform& b = *m.box;
    Text& title = Field(b, "Title", 36, {504, 56}, Text::Align::MiddleCenter, kGold, 28, 24);
    title.bold = true;
    // Centred by hand: (560 - 128) / 2 = 216. The button below follows the same sum with its width
    // of 228, giving 166, so a new panel width means new x values.
    Image& item = Picture(b, "Item", kItemSprites[0], {128, 128}, 216, 92);
    Text& message = Field(b, "Message", 28, {480, 90}, Text::Align::MiddleCenter, kInk, 40, 236);
    OnClick(PopUpButton(b, "Continue", "msg_continue", "RewardGeneralPopUpBack", {228, 68}, 30, 166,
                        342),
            ref, &GeneralMessagePopUp::RewardGeneralPopUpBack);

    p.rewardMessageShowPopup = m.root;
    p.rewardEarnTxt = title;
    p.rewardEarnMessageTxt = message;
    p.itemImg = item;
    p.itemImages = kItemSprites;
}

// Returns the watch button because no listener is attached to it here; BuildMessageScreen passes
// it on as `watchVideoBtn`. The close button is tied to the pop-up as usual.
engine::ui::Button* WatchAdOffer(Transform& root, GeneralMessagePopUp& p, const PopUpRef& ref) {
    const Modal m = ModalPanel(root, "WatchAdPopup", {640, 420});
    Transform& b = *m.box;
    Text& title = Label(b, "Title", "free_fuel_title", 36, {520, 56}, Text::Align::MiddleCenter,
                        kGold, 60, 24);
    title.bold = true;
    OnClick(CloseButton(b, "WatchAdPopUpBack", 56, 568, 16), ref,
            &GeneralMessagePopUp::WatchAdPopUpBack);
    Picture(b, "FuelPack", "item/fuelpack", {112, 112}, 264, 90);
    Label(b, "Message", "free_fuel_message", 28, {540, 100}, Text::Align::MiddleCenter, kInk, 50,
          210);
    Button& watch =
        PopUpButton(b, "Watch", "free_fuel_watch", "RewardAd2", {280, 72}, 30, 180, 326);

    p.watchAdShowPopup = m.root;
    return &watch;
}

// [SECTION] the tutorial and its five pictures

constexpr Vec2 kStepArea{300, 300};

// The arrows form a cross around the middle of the 300 x 300 step area. At half scale the body is
// 80 x 48, so its corner at (110, 126) puts its centre at (150, 150).
void DrivingStep(Transform& s) {
    Picture(s, "Up", "icon/arrow_up", {80, 80}, 110, 10);
    Picture(s, "Left", "icon/arrow_left", {80, 80}, 10, 110);
    Picture(s, "Right", "icon/arrow_right", {80, 80}, 210, 110);
    Picture(s, "Down", "icon/arrow_down", {80, 80}, 110, 210);
    Vehicle(s, 0.5f, 110, 126);
}

// Dial and needle share one box and no rotation is applied, so the needle shows as its sprite is
// drawn and must come second to lie on top.
void DialStep(Transform& s, const std::string& dial, const std::string& needle) {
    Picture(s, "Dial", dial, {240, 240}, 30, 30);
    Picture(s, "Needle", needle, {240, 240}, 30, 30);
}

void HullStep(Transform& s) {
    // The fill is inset by 10 on each side of the frame: 240 x 20 at (30, 40) within 260 x 40 at
    // (20, 30).
    Picture(s, "HullFrame", "hud/hull_frame", {260, 40}, 20, 30);
    Picture(s, "HullFill", "hud/hull_fill", {240, 20}, 30, 40);
    // The heat layers stacked cool (bottom) to hot (top), as on the playing screen.
    for (int i = 0; i < 7; ++i) {
        // Layer 0 lies at y 270 and layer 6 at 270 - 144 = 126. A step of 24 with a height of 20
        // leaves a gap of 4 between layers.
        Picture(s, "Heat" + std::to_string(i), "hud/heat_" + std::to_string(i), {80, 20}, 110,
                270.f - 24.f * static_cast<float>(i));
    }
}

void UpgradeStep(Transform& s) {
    Picture(s, "Station", "station/upgrade", {240, 200}, 30, 10);
    // The coins start at x 40, 118 and 196; the last ends at 260, leaving the same margin of 40 on
    // the right.
    for (int i = 0; i < 3; ++i)
        Picture(s, "Coin" + std::to_string(i), "icon/coin", {64, 64}, 40.f + 78.f * i, 226);
}

// Unlike the sliding pop-ups this one is never parked at the hidden position: it fills the screen
// where it stands and is shown by activating it.
void Tutorial(Transform& root, GeneralMessagePopUp& p, const PopUpRef& ref) {
    Image& dim = CreateImage(root, "TutorialPopup", {0, 0}, kDim);
    RectOf(dim.gameObject())->StretchToParent();
    Image& box = SlicedPanel(CreateImage(dim.transform(), "Panel", {880, 440}, kWhite));
    Transform& b = box.transform();
    GameObject& area = CreateGroup(b, "Steps", kStepArea);
    PlaceTopLeft(area, 36, 70);
    Text& title = Field(b, "Title", 34, {490, 56}, Text::Align::MiddleLeft, kGold, 360, 36);
    title.bold = true;
    Text& message = Field(b, "Message", 26, {490, 220}, Text::Align::UpperLeft, kInk, 360, 104);
    OnClick(PopUpButton(b, "Next", "tut_next", "NextTutorial", {220, 68}, 30, 630, 346), ref,
            &GeneralMessagePopUp::NextTutorial);

    using Draw = void (*)(Transform&);
    // The order here is the order of the steps. Lambdas without captures convert to plain function
    // pointers, which lets them stand beside the named functions.
    const std::array<Draw, 5> pictures{
        &DrivingStep, [](Transform& s) { DialStep(s, "hud/fuel_dial", "hud/fuel_needle"); },
        [](Transform& s) { DialStep(s, "hud/cargo_dial", "hud/cargo_needle"); }, &HullStep,
        &UpgradeStep};
    // Emptied first so that index i in the list always means step i + 1 of the pictures built
    // below.
    p.tutorialPopUp.clear();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        GameObject& step = CreateGroup(area.transform(), "Step" + std::to_string(i + 1), kStepArea);
        // The steps lie on the same spot, so only one should be active at a time; each starts
        // hidden.
        PlaceTopLeft(step, 0, 0);
        pictures[i](step.transform());
        step.SetActive(false);
        p.tutorialPopUp.push_back(step.id());
    }
    // The steps have their own hidden state beneath this one, so a picture appears only when both
    // the pop-up and its step are active.
    dim.gameObject().SetActive(false);

    p.tutPopupObj = dim.gameObject().id();
    p.tutorialTitleTxt = title;
    p.tutorialMessageTxt = message;
}

// [SECTION] the credits

GameObject& Credits(Transform& root) {
    Image& sky = CreateImage(root, "CreditScreen", {0, 0}, kWhite, "surface/sky");
    RectOf(sky.gameObject())->StretchToParent();
    Transform& s = sky.transform();
    Image& shade = CreateImage(s, "Shade", {0, 0}, {0.03f, 0.02f, 0.05f, 0.55f});
    RectOf(shade.gameObject())->StretchToParent();
    // The shade covers the whole sky, so it must let presses through to what lies beneath it.
    shade.raycastTarget = false;
    Vehicle(s, 1.5f, 510, 40);
    Text& title = Label(s, "Title", "credits_title", 72, {1100, 100}, Text::Align::MiddleCenter,
                        kGold, 90, 220);
    title.bold = true;
    Label(s, "Story", "credits_story", 30, {900, 90}, Text::Align::MiddleCenter, kInk, 190, 336);
    // The three stand at x 548, 612 and 676; the row ends at 732, which centres it on 640, the
    // middle of a layout 1280 wide.
    for (int i = 0; i < 3; ++i)
        Picture(s, "Osmium" + std::to_string(i), "pickup/osmium_button", {56, 56}, 548.f + 64.f * i,
                440);
    Label(s, "Team", "credits_team", 26, {900, 44}, Text::Align::MiddleCenter, kInk, 190, 520);
    Text& thanks = Label(s, "Thanks", "credits_thanks", 44, {900, 64}, Text::Align::MiddleCenter,
                         kGold, 190, 590);
    thanks.bold = true;
    sky.gameObject().SetActive(false);
    return sky.gameObject();
}

}  // namespace

MessageScreen BuildMessageScreen(engine::Scene& scene) {
    MessageScreen out;
    out.canvas = &skin::ScreenCanvas(scene, "MessageCanvas", MessageScreen::kPopUpSortingOrder);
    Transform& root = out.canvas->transform();
    // Created before the panels, since the builders write into it and their listeners refer to it.
    // Its object is a sibling of the panels, so hiding a panel does not deactivate the component.
    GeneralMessagePopUp& p =
        scene.CreateObject("GeneralMessagePopUp", &root).AddComponent<GeneralMessagePopUp>();
    const PopUpRef ref(p);

    // Later panels draw over earlier ones: the general message (a hint, the
    // welcome, a coin reward) over the tutorial and the offers, and the timed
    // notice over everything, undimmed.
    Tutorial(root, p, ref);
    out.watchVideoBtn = WatchAdOffer(root, p, ref);
    RewardMessage(root, p, ref);
    GeneralMessage(root, p, ref);
    TimedPopUp(root, p, ref);
    out.popUp = &p;

    out.creditsCanvas =
        &skin::ScreenCanvas(scene, "CreditsCanvas", MessageScreen::kCreditsSortingOrder);
    // The credits object is handed out inactive while its canvas stays active, so activating this
    // one object brings up the whole screen.
    out.creditScreen = &Credits(out.creditsCanvas->transform());
    return out;
}
