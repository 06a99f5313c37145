/*
 * Records each address before passing it to the virtual OpenOnPlatform, whose version here only
 * logs it. openAddress() finds the instance through a non-owning slot that SetCurrent swaps, so
 * the slot must be cleared before that instance is destroyed.
 */
#include "engine/OpenAddress.h"

#include <utility>

#include "engine/Log.h"
#include "engine/ScopedCurrent.h"

namespace engine {
namespace {

OpenAddress*& current() {
    static OpenAddress* service = nullptr;
    return service;
}

}  // namespace

void OpenAddress::Open(std::string_view address) {
    opened_.emplace_back(address);
    OpenOnPlatform(opened_.back());
}

void OpenAddress::OpenOnPlatform(const std::string& address) {
    log::Info("open address (not opened here): " + address);
}

OpenAddress& openAddress() {
    if (OpenAddress* service = current()) return *service;
    NoCurrentService("address opener");
}

OpenAddress* SetCurrent(OpenAddress* service) { return std::exchange(current(), service); }

}  // namespace engine
