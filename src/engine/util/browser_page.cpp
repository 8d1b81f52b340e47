/*
 * Calls from the engine into the surrounding web page through inline JavaScript; the desktop
 * branches do nothing and return an empty string or false where a result is due.
 */
#include "engine/util/browser_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

void TellPageSceneOpened(const std::string& name) {
#ifdef __EMSCRIPTEN__
    // A page that defines no sceneOpened is simply not told.
    EM_ASM(
        {
            if (Module.sceneOpened) Module.sceneOpened(UTF8ToString($0));
        },
        name.c_str());
#else
    (void)name;
#endif
}

std::string PageAddress() {
#ifdef __EMSCRIPTEN__
    // The length first, then the text into a buffer of that size and its terminating zero.
    const int bytes = EM_ASM_INT({ return lengthBytesUTF8(location.origin + location.pathname); });
    // The length counts UTF-8 bytes, not characters. An address of 20 bytes needs a buffer of 21,
    // because stringToUTF8 also writes the zero; the resize below cuts it off again.
    std::string address(static_cast<size_t>(bytes) + 1, '\0');
    EM_ASM({ stringToUTF8(location.origin + location.pathname, $0, $1); }, address.data(),
           bytes + 1);
    address.resize(static_cast<size_t>(bytes));
    return address;
#else
    return "";
#endif
}

bool OfferShareSheet(const std::string& title, const std::string& link) {
#ifdef __EMSCRIPTEN__
    // The result says that the sheet was asked for, not that anything was shared. The share ends
    // later, and the empty catch keeps a cancelled one from surfacing as an unhandled rejection.
    return EM_ASM_INT(
               {
                   if (!navigator.share) return 0;
                   navigator.share({title : UTF8ToString($0), url : UTF8ToString($1)})
                       .catch(function(){});
                   return 1;
               },
               title.c_str(), link.c_str()) != 0;
#else
    (void)title;
    (void)link;
    return false;
#endif
}

bool OfferDownload(const std::string& fileName, const std::string& text) {
#ifdef __EMSCRIPTEN__
    // UTF8ToString stops at the first zero byte, so this suits text and not binary data. True
    // means that the download was started, not that the file was saved.
    EM_ASM(
        {
            const link = document.createElement('a');
            link.href = URL.createObjectURL(new Blob([UTF8ToString($1)]));
            link.download = UTF8ToString($0);
            document.body.appendChild(link);
            link.click();
            link.remove();
            // The browser has taken the file once the click is handled.
            setTimeout(
                function() { URL.revokeObjectURL(link.href); }, 60000);
        },
        fileName.c_str(), text.c_str());
    return true;
#else
    (void)fileName;
    (void)text;
    return false;
#endif
}

}  // namespace Engine
