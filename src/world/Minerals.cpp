/*
 * Translates between content numbers and names through the TileContent table and turns display
 * names into localization terms. A content's position in the table is its number.
 */
#include "world/Minerals.h"

#include <cctype>

#include "tables/TileContent.h"

// Checks the length only; a reordered table would still compile and rename the contents.
static_assert(TileContent::all.size() == Minerals::kTypeCount);

std::string_view Minerals::TypeName(int type) {
    const TileContent* content = TileContent::Find(type);
    return content ? content->name : std::string_view{};
}

// The match is exact, case included: "Coal" gives 1, "coal" gives nullopt.
std::optional<Minerals::mineralType> Minerals::TypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < TileContent::all.size(); ++i) {
        if (TileContent::all[i].name == name) return static_cast<mineralType>(i);
    }
    return std::nullopt;
}

std::string Minerals::NameTerm() const {
    std::string term = "mineral_";
    // Without the unsigned char cast, a negative char would be undefined behaviour in tolower.
    for (const char c : mineName)
        term += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return term;
}
