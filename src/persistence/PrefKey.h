#pragma once
// One key of the preference store: its text, its type and what it reads as
// when absent. The game's keys are listed in PrefKeys.

#include <string_view>

struct PrefKey {
    enum class Type { Int, String };

    std::string_view key;
    Type type = Type::Int;
    int intDefault = 0;              // what an absent int key reads
    std::string_view stringDefault;  // what an absent string key reads
    bool resetAtNewGame = false;     // a new game sets it back to 0

    static constexpr PrefKey Int(std::string_view k, bool reset = false) {
        return {k, Type::Int, 0, {}, reset};
    }
    static constexpr PrefKey String(std::string_view k) { return {k, Type::String, 0, {}, false}; }
};
