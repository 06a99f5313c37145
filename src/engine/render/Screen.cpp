/*
 * Keeps a pointer to the current screen, which screen() hands out and SetCurrent swaps, returning
 * the previous one.
 */
#include "engine/render/Screen.h"

#include <utility>

#include "engine/ScopedCurrent.h"

namespace engine {
namespace {
Screen*& current() {
    static Screen* slot = nullptr;
    return slot;
}
}  // namespace

Screen& screen() {
    if (Screen* s = current()) return *s;
    NoCurrentService("screen");
}

Screen* SetCurrent(Screen* s) { return std::exchange(current(), s); }

}  // namespace engine
