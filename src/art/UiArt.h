#pragma once
// The UI skin shared by every panel of the menu and the game: a panel, buttons
// in three states, a toggle, an input field and a scroll bar. The bordered
// pieces are made for 9-slice scaling: their middle row and column are flat.

#include "engine/Image.h"

namespace art {

enum class ButtonState { Normal, Pressed, Disabled };

inline constexpr int kPanelBorder = 24;
inline constexpr int kButtonBorder = 16;
inline constexpr int kInputBorder = 12;
inline constexpr int kScrollBorder = 12;

/// 96x96.
engine::Image DrawPanel();
/// 96x48.
engine::Image DrawButton(ButtonState state);
/// 80x40.
engine::Image DrawToggle(bool on);
/// 96x40.
engine::Image DrawInputField();
/// 28x96 track; 28x48 thumb (stretched lengthwise only).
engine::Image DrawScrollTrack();
engine::Image DrawScrollThumb();

}  // namespace art
