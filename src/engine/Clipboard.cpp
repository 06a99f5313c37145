/*
 * Keeps the last text set, passes it to an overridable platform hook, and holds the one current
 * clipboard.
 */
#include "engine/Clipboard.h"

#include <utility>

namespace engine {
namespace {

Clipboard*& current() {
    static Clipboard* service = nullptr;
    return service;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    text_ = text;
    SetOnPlatform(text_);
}

void Clipboard::SetOnPlatform(const std::string&) {}

Clipboard& clipboard() {
    if (Clipboard* service = current()) return *service;
    static Clipboard fallback;
    return fallback;
}

// The old pointer is returned so a caller can reinstall it.
Clipboard* SetCurrent(Clipboard* service) { return std::exchange(current(), service); }

}  // namespace engine
