#include "engine/ScopedCurrent.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine {

void NoCurrentService(std::string_view service) {
    log::Error("no " + std::string(service) +
               " is installed: install one with ScopedCurrent before it is used");
    std::abort();
}

}  // namespace engine
