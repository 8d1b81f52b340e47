/*
 * Passes text input between the game and the web page: ShowBrowserTextField asks the page to focus
 * or release its field, if the page defines showTextField, and the two exported functions queue
 * what was typed as SDL events.
 */
#include "engine/input_sdl/browser_text_field.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#endif

namespace Engine {

void ShowBrowserTextField(bool on) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (Module.showTextField) Module.showTextField($0);
        },
        on);
#else
    (void)on;
#endif
}

}  // namespace Engine

#ifdef __EMSCRIPTEN__
// Long text becomes several events. A cut that lands on a UTF-8 continuation byte (10xxxxxx) moves
// back to the start of that character.
extern "C" EMSCRIPTEN_KEEPALIVE void skipmoor_type_text(const char* utf8) {
    std::string_view text(utf8);
    constexpr size_t room = sizeof(SDL_TextInputEvent::text) - 1;
    while (!text.empty()) {
        // As many whole characters as one event holds.
        size_t length = std::min(text.size(), room);
        while (length < text.size() && length > 1 && (text[length] & 0xC0) == 0x80) --length;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data(), length);
        SDL_PushEvent(&event);
        text.remove_prefix(length);
    }
}

// A name SDL does not know queues nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void skipmoor_type_key(const char* name) {
    SDL_Scancode scancode = SDL_GetScancodeFromName(name);
    if (scancode == SDL_SCANCODE_UNKNOWN) return;
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
        SDL_PushEvent(&event);
    }
}
#endif
