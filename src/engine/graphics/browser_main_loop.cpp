#include "engine/graphics/browser_main_loop.h"

#include <exception>
#include <stdexcept>

#include "engine/input.h"
#include "engine/util/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {
namespace {

BrowserMainLoop::FrameFunction activeFrame = nullptr;
bool dozing = false;

#ifdef __EMSCRIPTEN__
void RunFrame(void*) {
    bool goOn = false;
    try {
        goOn = activeFrame();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // A page cannot quit: a quit asked for (Escape on the title) leaves the game running, where
    // ending the loop would freeze the page. (The phone's back gesture leaves the page there.)
    if (!goOn && Input::State().QuitRequested) Input::State().QuitRequested = false;
    else if (!goOn) emscripten_cancel_main_loop();
}
#endif

}  // namespace

bool BrowserMainLoop::Active() { return activeFrame != nullptr; }

void BrowserMainLoop::Start(FrameFunction frame) {
    activeFrame = frame;
#ifdef __EMSCRIPTEN__
    // 0 frames a second: the browser's animation frames. The last argument ends the caller here.
    emscripten_set_main_loop_arg(RunFrame, nullptr, 0, 1);
#endif
    throw std::logic_error("BrowserMainLoop::Start outside the browser");
}

void BrowserMainLoop::SetDozing(bool doze, int milliseconds) {
    if (!Active() || doze == dozing) return;
    dozing = doze;
#ifdef __EMSCRIPTEN__
    if (doze) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, milliseconds);
    else emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
#else
    (void)milliseconds;
#endif
}

}  // namespace Engine
