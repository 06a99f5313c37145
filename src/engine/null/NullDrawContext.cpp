#include "engine/null/NullDrawContext.h"

namespace engine::null {

Vec2 NullDrawContext::MeasureText(std::string_view utf8, int fontSize, bool bold) {
    int characters = 0;
    for (const char c : utf8) {
        // Every byte but the continuation bytes starts a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    }
    const float advance = fontSize * (bold ? 0.65f : 0.6f);
    return {characters * advance, fontSize * 1.2f};
}

}  // namespace engine::null
