#pragma once
// The rows that the main menu's settings panel and the pause menu's settings
// panel share, laid out from the panel's top: music, sound effects,
// vibration, the on-screen pad, the pad's layout (in the group that the pad
// switch greys out) and, under a caption, the three control types. Each
// switch and choice calls its owner's operation of the same name: the menu's
// `SelectGame` or the playing screen's `GuiManage`, which name their switches,
// looks and handlers alike. Each panel gives its own measures.

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "frontend/UiSkin.h"
#include "persistence/PrefKeys.h"

/// A settings panel's measures, in canvas units.
struct SettingsLayout {
    float panelWidth;   // the rows run 28 in from either side
    float rowStep;      // from one row's top to the next; the first row's top is 76
    float labelWidth;   // a switch's label, in the three languages
    float captionDrop;  // the control type's caption below the sixth row's top
    float choicesDrop;  // and its three choices
};

namespace settings_rows {

inline constexpr float kRowTop = 76, kInset = 28;

/// The top of row `row` (0 the first) of a panel laid out by `layout`.
inline float RowTop(const SettingsLayout& layout, int row) {
    return kRowTop + layout.rowStep * static_cast<float>(row);
}

/// One switch row: its label on the left, the switch on the right, calling
/// `click` on its owner at every change.
template <class Owner>
engine::ui::Toggle& SwitchRow(engine::Transform& panel, const SettingsLayout& layout, int row,
                              const std::string& name, const std::string& term,
                              const std::string& handler, typename Owner::Pair& looks,
                              void (Owner::*click)()) {
    using namespace engine::ui;
    const float width = layout.panelWidth - 2 * kInset;
    engine::GameObject& line = CreateGroup(panel, name + "Row", {width, 52});
    PlaceTopLeft(line, kInset, RowTop(layout, row));
    Text& label = skin::Label(line.transform(), "Label", term, 26, {layout.labelWidth, 52},
                              Text::Align::MiddleLeft, skin::kInk);
    PlaceTopLeft(label, 0, 0);
    Toggle& t = skin::Switch(line.transform(), name + "Tgl", handler, looks);
    PlaceTopLeft(t, width - 96, 2);
    t.onValueChanged.AddListener([click](bool) {
        if (Owner::instance) (Owner::instance->*click)();
    });
    return t;
}

/// The pad layout's switch is of use only with the on-screen pad on and a
/// pad to lay out (not the full-screen zones): otherwise it is greyed and
/// takes no press, in the menu and the pause menu alike, from the stored
/// settings.
inline void ShowPadLayoutUsable(engine::ui::CanvasGroup* group) {
    if (!group) return;
    engine::Prefs& prefs = engine::prefs();
    const bool usable = prefs.GetInt(PrefKeys::ControllerTypeSet.key) == 0 &&
                        prefs.GetInt(PrefKeys::ControllerType.key) != 1;
    group->interactable = usable;
    group->alpha = usable ? 1.f : 0.5f;
}

}  // namespace settings_rows

/// Builds the shared rows onto `panel` for `owner` (SelectGame or GuiManage)
/// and hands it its switches, their looks, the pad layout's group and the
/// three control types.
template <class Owner>
void BuildSettingsRows(engine::Transform& panel, Owner& owner, const SettingsLayout& layout) {
    using namespace engine::ui;
    using settings_rows::kInset;
    using settings_rows::RowTop;
    using settings_rows::SwitchRow;
    owner.soundTgl = SwitchRow<Owner>(panel, layout, 0, "sound", "menu_music", "SoundToggleClick",
                                      owner.sound_bg, &Owner::SoundToggleClick);
    owner.musicTgl = SwitchRow<Owner>(panel, layout, 1, "music", "menu_effects", "MusicToggleClick",
                                      owner.music_bg, &Owner::MusicToggleClick);
    owner.vibrationTgl =
        SwitchRow<Owner>(panel, layout, 2, "vibration", "menu_vibration", "VibarationToggleClick",
                         owner.vibration_bg, &Owner::VibarationToggleClick);
    owner.controllerTypeTgl =
        SwitchRow<Owner>(panel, layout, 3, "controllerType", "menu_pad_controls",
                         "ControllerTypeSet", owner.controller_Type_bg, &Owner::ControllerTypeSet);
    // The pad's layout: of no use without a pad.
    engine::GameObject& position = CreateGroup(panel, "posControllerGrp", {0, 0});
    RectOf(position)->StretchToParent();
    owner.posControllerGrp = position.AddComponent<CanvasGroup>();
    owner.controllerTgl =
        SwitchRow<Owner>(position.transform(), layout, 4, "controller", "menu_pad_layout",
                         "ControllerSet", owner.controller_bg, &Owner::ControllerSet);

    const float width = layout.panelWidth - 2 * kInset;
    Text& caption = skin::Label(panel, "controlTypeCaption", "menu_control_type", 24, {width, 32},
                                Text::Align::MiddleLeft, skin::kGold);
    PlaceTopLeft(caption, kInset, RowTop(layout, 5) + layout.captionDrop);
    engine::GameObject& types = CreateGroup(panel, "controllerGrp", {width, 44});
    PlaceTopLeft(types, kInset, RowTop(layout, 5) + layout.choicesDrop);
    ToggleGroup& group = types.AddComponent<ToggleGroup>();
    group.allowSwitchOff = true;  // none is on while the stored type is unknown
    const std::array<const char*, 3> terms{"menu_type_default", "menu_type_full",
                                           "menu_type_divided"};
    const std::array<const char*, 3> names{"defaultTgl", "fullTgl", "divideTgl"};
    // Room for each label in the three languages, a long one on two lines.
    const std::array<float, 3> widths{130, 158, 132};
    const std::array<typename Owner::ToggleRef*, 3> refs{&owner.defaultTgl, &owner.fullTgl,
                                                         &owner.divideTgl};
    float x = 0;
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Toggle& t = CreateToggle(types.transform(), names[at], "", {widths[at], 40}, &group);
        t.handler = "SelectControllerNo" + std::to_string(i);
        PlaceTopLeft(t, x, 2);
        x += widths[at] + 7;
        t.targetGraphic->color = {0.16f, 0.13f, 0.10f, 1};
        t.graphic->color = skin::kGold;
        Text* label = t.gameObject().GetComponentInChildren<Text>(true);
        label->color = skin::kInk;
        label->fontSize = 18;
        label->gameObject().AddComponent<LocalizedText>().setTerm(terms[at]);
        // Switching one on switches the one before off: only the one now on counts.
        t.onValueChanged.AddListener([i](bool on) {
            if (on && Owner::instance) Owner::instance->SelectControllerNo(i);
        });
        *refs[at] = t;
    }
}
