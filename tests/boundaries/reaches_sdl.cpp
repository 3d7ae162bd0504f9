// Built with game/'s flags: SDL's header must not be found.
#include <SDL.h>

int probeSdl() { return SDL_INIT_VIDEO; }
