#pragma once
// Keyboard keys by where they sit, not what they print: the USB keyboard
// usage numbers (the same numbers SDL's scancodes carry), so that W stays the
// key above S on any layout and a key chosen by the player is kept as one
// number in the settings.

#include <string_view>

namespace engine::keys {

inline constexpr int kA = 4, kD = 7, kS = 22, kW = 26, kZ = 29;
inline constexpr int k1 = 30, k0 = 39;
inline constexpr int kEnter = 40, kEscape = 41;
inline constexpr int kF1 = 58, kF11 = 68, kF12 = 69;
inline constexpr int kRight = 79, kLeft = 80, kDown = 81, kUp = 82;
inline constexpr int kKeypadEnter = 88, kKeypad1 = 89;

/// The key's name in English ("W", "Up", "Keypad 1", "Left Shift"); empty for
/// a key the game does not know by name.
std::string_view KeyName(int code);

/// Whether the player may give the key to an action: a key with a name,
/// other than F11 (window or full screen).
bool IsBindable(int code);

}  // namespace engine::keys
