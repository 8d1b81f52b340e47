#include "engine/util/browser_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

void TellPageSceneOpened(const std::string& name) {
#ifdef __EMSCRIPTEN__
    EM_ASM(
        {
            if (Module.sceneOpened) Module.sceneOpened(UTF8ToString($0));
        },
        name.c_str());
#else
    (void)name;
#endif
}

}  // namespace Engine
