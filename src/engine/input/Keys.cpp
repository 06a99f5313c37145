/*
 * Gives key codes their names and lets those names decide which keys can be bound. KeyName
 * computes an index for the unbroken runs of letters, digits and function keys and searches kNamed
 * for the rest; IsBindable treats an empty result as a refusal, so adding a name also makes a key
 * bindable.
 */
#include "engine/input/Keys.h"

#include <array>
#include <utility>

namespace engine::keys {
namespace {

// The keys beyond letters, digits and F1 to F12, by code.
constexpr std::pair<int, std::string_view> kNamed[] = {
    {40, "Enter"},       {41, "Escape"},    {42, "Backspace"},   {43, "Tab"},
    {44, "Space"},       {45, "-"},         {46, "="},           {47, "["},
    {48, "]"},           {49, "\\"},        {51, ";"},           {52, "'"},
    {53, "`"},           {54, ","},         {55, "."},           {56, "/"},
    {57, "Caps Lock"},   {73, "Insert"},    {74, "Home"},        {75, "Page Up"},
    {76, "Delete"},      {77, "End"},       {78, "Page Down"},   {79, "Right"},
    {80, "Left"},        {81, "Down"},      {82, "Up"},          {84, "Keypad /"},
    {85, "Keypad *"},    {86, "Keypad -"},  {87, "Keypad +"},    {88, "Keypad Enter"},
    {89, "Keypad 1"},    {90, "Keypad 2"},  {91, "Keypad 3"},    {92, "Keypad 4"},
    {93, "Keypad 5"},    {94, "Keypad 6"},  {95, "Keypad 7"},    {96, "Keypad 8"},
    {97, "Keypad 9"},    {98, "Keypad 0"},  {99, "Keypad ."},    {224, "Left Ctrl"},
    {225, "Left Shift"}, {226, "Left Alt"}, {228, "Right Ctrl"}, {229, "Right Shift"},
    {230, "Right Alt"},
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The zero comes last because its code follows that of 9.
constexpr std::string_view kDigits = "1234567890";  // codes 30 to 39
constexpr std::array<std::string_view, 12> kFunctionKeys = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                            "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

// For kW, 26 - 4 = 22 picks "W". The views point into constants and stay valid, but a letter or
// digit is not null-terminated after its one character.
std::string_view KeyName(int code) {
    if (code >= kA && code <= kZ) return kLetters.substr(static_cast<std::size_t>(code - kA), 1);
    if (code >= k1 && code <= k0) return kDigits.substr(static_cast<std::size_t>(code - k1), 1);
    if (code >= kF1 && code <= kF12) return kFunctionKeys[static_cast<std::size_t>(code - kF1)];
    for (const auto& [c, name] : kNamed) {
        if (c == code) return name;
    }
    return {};
}

// Code 0 has no name, so the empty-slot value of a KeyMap is refused too.
bool IsBindable(int code) { return code != kF11 && !KeyName(code).empty(); }

}  // namespace engine::keys
