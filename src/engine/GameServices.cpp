/*
 * Holds the pointer to the game services in use; SetCurrent swaps it and returns the old one, so
 * that a caller can restore it.
 */
#include "engine/GameServices.h"

#include <utility>

#include "engine/Log.h"
#include "engine/ScopedCurrent.h"

namespace engine {
namespace {

GameServices*& current() {
    static GameServices* services = nullptr;
    return services;
}

}  // namespace

GameServices& gameServices() {
    if (GameServices* services = current()) return *services;
    NoCurrentService("game services");
}

GameServices* SetCurrent(GameServices* services) { return std::exchange(current(), services); }

}  // namespace engine
