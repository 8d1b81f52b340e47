/*
 * Routes clipboard text by whether SDL's video is initialised, asked anew on each call: to SDL
 * when it is, to a string kept in the process when not. In a browser build SetText also writes to
 * navigator.clipboard, and AskForText starts an asynchronous read from it.
 */
#include "engine/system/clipboard.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine::Clipboard {

namespace {

std::string& KeptText() {
    static std::string text;
    return text;
}

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool SetText(const std::string& text) {
#ifdef __EMSCRIPTEN__
    // SDL keeps the text within the page; the browser's clipboard takes it for other apps.
    EM_ASM(
        {
            if (navigator.clipboard)
                navigator.clipboard.writeText(UTF8ToString($0)).catch(function(){});
        },
        text.c_str());
#endif
    if (!HasWindowSystem()) {
        KeptText() = text;
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Text() {
    if (!HasWindowSystem()) return KeptText();
    // SDL hands over an allocated string, so it is copied and then released with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

bool AskForText() {
#ifdef __EMSCRIPTEN__
    // The result 1 says only that a read was requested; the promise settles later, and text of
    // nothing but whitespace is dropped.
    return EM_ASM_INT({
               if (!navigator.clipboard || !navigator.clipboard.readText) return 0;
               navigator.clipboard.readText()
                   .then(function(text) {
                       if (text.trim())
                           Module.ccall('skipmoor_drop_text', null, ['string'], [text]);
                   })
                   .catch(
                       function(error) { console.error('The clipboard was not read: ' + error); });
               return 1;
           }) != 0;
#else
    return false;
#endif
}

}  // namespace Engine::Clipboard
