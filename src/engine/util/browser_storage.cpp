#include "engine/util/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {

void PersistBrowserStorage() {
#ifdef __EMSCRIPTEN__
    // The page's shell (web/storage.js) mounts the folder and queues the copies.
    EM_ASM({
        if (Module.persistStorage) Module.persistStorage();
    });
#endif
}

}  // namespace Engine
