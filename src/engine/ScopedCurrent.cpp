#include "engine/ScopedCurrent.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine {

void NoCurrentService(std::string_view service) {
    const std::string message = "no " + std::string(service) +
                                " is installed: install one with ScopedCurrent before it is used";
    log::Error(message);
    // The program stops here: the reason reaches stderr even when a test
    // captures the log.
    std::fprintf(stderr, "moltrax fatal: %s\n", message.c_str());
    std::abort();
}

}  // namespace engine
