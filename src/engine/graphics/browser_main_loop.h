#pragma once
// The browser's frame loop (the web build): the page calls a frame function once per animation
// frame instead of a loop that never gives the browser its thread back. On the desktop it is not
// available and Start must not be called.
namespace Engine {

class BrowserMainLoop {
public:
    using FrameFunction = bool (*)();

    // True in the web build.
    static constexpr bool Available() {
#ifdef __EMSCRIPTEN__
        return true;
#else
        return false;
#endif
    }
    // True once Start has handed the frames to the browser.
    static bool Active();
    // Calls frame once per animation frame until it returns false or throws (the error is
    // logged), then stops. Does not return to the caller: the caller's stack frame stays as it
    // is for as long as the page lives, so the objects in it stay valid.
    [[noreturn]] static void Start(FrameFunction frame);
    // Dozing, the frame function is called every `milliseconds` by a timer instead of once per
    // animation frame, so that a page with nothing new to show leaves the browser alone; not
    // dozing (an event arrived, a frame was shown) brings the animation frames back at once.
    // Nothing before Start, nor outside the browser.
    static void SetDozing(bool dozing, int milliseconds);
};

}  // namespace Engine
