// Compiled as part of a game subsystem: SDL is the SDL host's alone.
#include <SDL.h>
