/*
 * Holds the process's one registry, built on the first call.
 */
#include "engine/render/RenderTextures.h"

namespace engine {

RenderTextures& renderTextures() {
    static RenderTextures registry;
    return registry;
}

}  // namespace engine
