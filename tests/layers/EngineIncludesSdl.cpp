// Compiled as part of the engine core: SDL is the SDL host's alone.
#include <SDL.h>
