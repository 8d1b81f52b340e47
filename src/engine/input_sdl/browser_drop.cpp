#include "engine/input_sdl/browser_drop.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

namespace {

void PushDrop(Uint32 type, const char* what) {
    if (!what) return;
    SDL_Event event{};
    event.type = type;
    // The input layer frees it with SDL_free, as it frees SDL's own drop events.
    event.drop.file = SDL_strdup(what);
    if (event.drop.file && SDL_PushEvent(&event) != 1) SDL_free(event.drop.file);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void skipmoor_drop_file(const char* path) {
    PushDrop(SDL_DROPFILE, path);
}

extern "C" EMSCRIPTEN_KEEPALIVE void skipmoor_drop_text(const char* utf8) {
    PushDrop(SDL_DROPTEXT, utf8);
}
#endif
