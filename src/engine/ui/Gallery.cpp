/*
 * Builds a demonstration page that shows the UI controls side by side, using only pictures it
 * draws itself. BuildGallery registers those pictures, makes the canvas and a page of fixed size,
 * then lets Controls, MissionList and Gauges fill three columns starting at x = 40, 460 and 860.
 * Positions are canvas units from the page's upper-left corner, written out by hand, so a wider
 * control in one column can run into the next. The caller gets the canvas's object, the root of
 * all that was built.
 */
#include "engine/ui/Gallery.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Textures.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

// Pictures of the gallery's own, drawn here so that it needs no art: a disc
// for the dial and a framed square for the sliced panel.
void AddPictures() {
    // Textures are shared beyond this scene, so a second gallery finds the name taken and reuses
    // the picture.
    if (!textures().Has("ui_gallery_disc")) {
        engine::Image disc(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Measured from pixel centres to the middle of the picture. With a radius of 31,
                // row 0 is at least 31.5 away and stays clear, while row 1 is reached near the
                // middle; this leaves a clear rim one pixel wide.
                const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
                std::uint8_t* p = disc.pixel(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = dx * dx + dy * dy <= 31.f * 31.f ? 255 : 0;
            }
        }
        textures().Add("ui_gallery_disc", std::move(disc));
    }
    if (!textures().Has("ui_gallery_frame")) {
        engine::Image frame(24, 24);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // The frame is 4 pixels wide on each side (0 to 3 and 20 to 23); the sliced
                // panel's sliceBorder in Gauges has to match it.
                const bool edge = x < 4 || y < 4 || x >= 20 || y >= 20;
                std::uint8_t* p = frame.pixel(x, y);
                p[0] = edge ? 250 : 60;
                p[1] = edge ? 200 : 70;
                p[2] = edge ? 80 : 90;
                p[3] = 255;
            }
        }
        textures().Add("ui_gallery_frame", std::move(frame));
    }
}

Text& Caption(Transform& parent, const std::string& text, float x, float y) {
    Text& t = CreateText(parent, "Caption", text, 20, {380, 28}, Text::Align::MiddleLeft);
    t.bold = true;
    t.color = {0.85f, 0.9f, 1, 1};
    return PlaceTopLeft(t, x, y);
}

void Controls(Transform& root) {
    Caption(root, "Buttons", 40, 70);
    PlaceTopLeft(CreateButton(root, "NewGame", "New game", "NewGameClick", {180, 56}), 40, 100);
    Button& load = CreateButton(root, "LoadGame", "Load game", "LoadGameClick", {180, 56});
    // Left non-interactable to show the disabled look beside a working button.
    load.interactable = false;
    PlaceTopLeft(load, 240, 100);

    Caption(root, "Toggles in a group", 40, 175);
    GameObject& groupObject = CreateGroup(root, "ControlType", {380, 130});
    // The three rows need 3 * 36 + 2 * 8 = 124 units, which fits the group's height of 130.
    PlaceTopLeft(groupObject, 40, 205);
    auto& group = groupObject.AddComponent<ToggleGroup>();
    auto& column = groupObject.AddComponent<VerticalLayoutGroup>();
    column.spacing = 8;
    const char* labels[] = {"Default", "Full screen", "Divided"};
    for (int i = 0; i < 3; ++i) {
        Toggle& t = CreateToggle(groupObject.transform(), labels[i], labels[i], {380, 36}, &group);
        t.handler = std::string("ControlType") + labels[i];
        // Switched on once it belongs to the group, so the group has a chosen toggle from the
        // start.
        if (i == 0) t.setIsOn(true);
    }
    Toggle& sound = CreateToggle(root, "Sound", "Sound (alone)", {380, 36});
    sound.handler = "SoundToggleClick";
    sound.setIsOn(true);
    PlaceTopLeft(sound, 40, 345);

    Caption(root, "Input fields", 40, 395);
    InputField& user = CreateInputField(root, "UserName", "user name", {380, 48});
    user.handler = "UserNameField";
    PlaceTopLeft(user, 40, 425);
    InputField& password = CreateInputField(root, "Password", "password", {380, 48},
                                            InputField::ContentType::Password);
    password.handler = "PasswordField";
    password.setText("secret");
    PlaceTopLeft(password, 40, 483);
    InputField& number = CreateInputField(root, "Coins", "coins (digits)", {380, 48},
                                          InputField::ContentType::IntegerNumber);
    number.characterLimit = 6;
    PlaceTopLeft(number, 40, 541);
}

void MissionList(Transform& root) {
    Caption(root, "Scroll view (30 rows)", 460, 70);
    ScrollRect& scroll = CreateScrollView(root, "Missions", {360, 420});
    PlaceTopLeft(scroll, 460, 100);
    // Fetched through the reference the scroll view keeps; CreateScrollView has just set it, so it
    // is not null here.
    RectTransform* content = scroll.content.get();
    auto& column = content->gameObject().AddComponent<VerticalLayoutGroup>();
    column.spacing = 4;
    // The viewport is 360 - 20 = 340 wide, and a row of 320 with 6 on either side takes 332 of it.
    column.padding = {6, 6, 6, 6};
    auto& group = content->gameObject().AddComponent<ToggleGroup>();
    const int rows = 30;
    for (int i = 0; i < rows; ++i) {
        // Object names count from 0, but labels and handlers count from 1: object "0" is "Mission
        // 1" with the handler "Mission1".
        Toggle& t = CreateToggle(content->transform(), std::to_string(i),
                                 "Mission " + std::to_string(i + 1), {320, 40}, &group);
        t.handler = "Mission" + std::to_string(i + 1);
    }
    // Each row counts 40 for itself and 4 for the spacing, plus 12 for the padding above and
    // below: 30 * 44 + 12 = 1332. Change these numbers together, or the last rows cannot be
    // scrolled into view or empty space follows them. The 0 keeps the width equal to the
    // viewport's.
    content->sizeDelta = {0, rows * 44.f + 12};
    // Set after the height, because a normalized position is a share of the distance the content
    // can scroll.
    scroll.setVerticalNormalizedPosition(1);
}

void Gauges(Transform& root, Scene& scene) {
    Caption(root, "Grid (4 columns)", 860, 70);
    GameObject& grid = CreateGroup(root, "Grid", {380, 130});
    PlaceTopLeft(grid, 860, 100);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    // Four columns take 4 * 86 + 3 * 8 = 368 of the 380 units, and two rows take 2 * 58 + 8 = 124
    // of the 130.
    layout.cellSize = {86, 58};
    layout.spacing = {8, 8};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 4;
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7, not 8, makes k run from 0 to exactly 1 over the eight cells, so red
        // climbs from 0.3 to 0.9 while blue falls from 0.9 to 0.3.
        const float k = static_cast<float>(i) / 7.f;
        Image& cell = CreateImage(grid.transform(), "Cell" + std::to_string(i), {0, 0},
                                  {0.3f + 0.6f * k, 0.5f, 0.9f - 0.6f * k, 1});
        Text& n = CreateText(cell.transform(), "N", std::to_string(i + 1), 22, {0, 0});
        RectOf(n.gameObject())->StretchToParent();
    }

    Caption(root, "Fills", 860, 245);
    Image& track =
        PlaceTopLeft(CreateImage(root, "HullTrack", {240, 28}, {0.2f, 0.2f, 0.22f, 1}), 860, 280);
    Image& sliced = PlaceTopLeft(
        CreateImage(root, "Sliced", {240, 36}, {1, 1, 1, 1}, "ui_gallery_frame"), 860, 318);
    sliced.type = Image::Type::Sliced;
    // The same width as the frame drawn in AddPictures, so the corners keep their shape when the
    // 24x24 picture is stretched to 240x36.
    sliced.sliceBorder = 4;
    Image& bar = CreateImage(track.transform(), "Hull", {0, 0}, {0.3f, 0.85f, 0.35f, 1});
    RectOf(bar.gameObject())->StretchToParent();
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    // The bar covers the whole track and is cut by its fill, not by its size: 0.65 shows 156 of
    // the 240 units.
    bar.setFillAmount(0.65f);

    Image& dial = PlaceTopLeft(
        CreateImage(root, "FuelDial", {96, 96}, {1, 0.7f, 0.2f, 1}, "ui_gallery_disc"), 1130, 250);
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillOrigin = 2;
    dial.setFillAmount(0.4f);
    // The fill set above gives the tween 0.4 to start from; it moves towards 1 and back. It runs
    // on the scene's tweens, so it needs no update from here.
    FillTo(scene.tweens(), dial, 1, 2).SetLoops(-1, LoopType::PingPong);

    Caption(root, "Rich text", 860, 360);
    // Exercises both six- and eight-digit colours and a tag nested in another, after which the
    // outer colour has to come back.
    Text& rich =
        PlaceTopLeft(CreateText(root, "Rich",
                                "Fuel <color=#FF5050FF>low</color>, cargo <color=#50FF50>full "
                                "<color=#FFFF00FF>(osmium!)</color></color>",
                                24, {380, 64}, Text::Align::UpperLeft),
                     860, 390);
    rich.color = {1, 1, 1, 1};

    // A faded panel: a canvas group dims everything on it.
    Image& panel =
        PlaceTopLeft(CreateImage(root, "Languages", {380, 170}, {0.1f, 0.12f, 0.2f, 1}), 860, 465);
    // The group sits on the panel itself, so its alpha applies to the panel's picture as well as
    // to the samples below it.
    auto& fade = panel.gameObject().AddComponent<CanvasGroup>();
    fade.alpha = 0.9f;
    const char* samples[] = {"English: Drilling speed, yes sir", "Italiano: Velocità, perforazione",
                             "Español: Perforación. Sí, señor"};
    for (int i = 0; i < 3; ++i) {
        PlaceTopLeft(CreateText(panel.transform(), "Sample", samples[i], 22, {360, 44},
                                Text::Align::MiddleLeft),
                     12, 12 + 50.f * i);
    }
}

}  // namespace

GameObject& BuildGallery(Scene& scene) {
    // Comes first, because Gauges names these pictures as sprites.
    AddPictures();
    Canvas& canvas = CreateCanvas(scene, "Gallery", {1280, 720});
    // CreateCanvas always adds a scaler, so the pointer is valid. Expand takes the smaller ratio,
    // which keeps the canvas at least 1280x720 units: a 1920x720 screen gives a scale of 1 and a
    // canvas of 1920x720, with 320 units free on either side of the page.
    canvas.gameObject().GetComponent<CanvasScaler>()->screenMatchMode =
        CanvasScaler::ScreenMatchMode::Expand;
    GameObject& background = canvas.gameObject();
    Image& backdrop =
        CreateImage(background.transform(), "Backdrop", {0, 0}, {0.08f, 0.09f, 0.12f, 1});
    RectOf(backdrop.gameObject())->StretchToParent();
    // The backdrop covers the whole screen, so it is kept from catching the pointer.
    backdrop.raycastTarget = false;

    // The page keeps the reference size, centred, whatever the screen's shape.
    GameObject& page = CreateUiObject(scene, "Page", &background.transform(), {1280, 720});
    Transform& root = page.transform();
    Text& title = PlaceTopLeft(
        CreateText(root, "Title", "Moltrax UI gallery", 34, {800, 50}, Text::Align::MiddleLeft), 40,
        12);
    title.bold = true;
    Controls(root);
    MissionList(root);
    Gauges(root, scene);
    return background;
}

}  // namespace engine::ui
