#include "engine/render/Screen.h"

#include <utility>

namespace engine {
namespace {
Screen*& current() {
    static Screen* slot = nullptr;
    return slot;
}
}  // namespace

Screen& screen() {
    if (Screen* s = current()) return *s;
    static Screen fallback;
    return fallback;
}

Screen* SetCurrent(Screen* s) { return std::exchange(current(), s); }

}  // namespace engine
