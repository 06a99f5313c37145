#pragma once
// Stepping through UTF-8 text one character at a time, so that wrapping,
// character limits and backspace never cut a character in two. A malformed
// byte counts as a character of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

/// The index just past the character that starts at `i`.
inline std::size_t Next(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const std::size_t len = lead < 0x80           ? 1
                            : (lead >> 5) == 0x6  ? 2
                            : (lead >> 4) == 0xE  ? 3
                            : (lead >> 3) == 0x1E ? 4
                                                  : 1;
    if (i + len > s.size()) return i + 1;
    for (std::size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i + 1;
    }
    return i + len;
}

/// The number of characters.
inline std::size_t Count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i = Next(s, i)) ++n;
    return n;
}

/// Removes the last character; nothing for an empty string.
inline void PopBack(std::string& s) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); i = Next(s, i)) last = i;
    s.erase(s.empty() ? 0 : last);
}

}  // namespace engine::ui::utf8
