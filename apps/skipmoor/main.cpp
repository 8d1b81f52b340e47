// The game on the desktop: a window, the SDL input, and the frame loop.
//   skipmoor [--assets DIR]
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "graphics_test_scene.h"
#include "platform/graphics/app_loop.h"
#include "platform/graphics/sdl_render_service.h"
#include "platform/graphics/sdl_window.h"
#include "platform/input_sdl/sdl_input.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/world.h"

namespace {

// Feeds the window's events to the SDL input.
class InputSink : public Engine::SdlEventSink {
public:
    explicit InputSink(Engine::SdlWindow& window) : _window(window) {}
    void HandleEvent(const SDL_Event& event, const Engine::Viewport& viewport) override {
        Engine::Vec2 points = _window.PointSize();
        _input.SetWindowSize(static_cast<int>(points.x), static_cast<int>(points.y));
        _input.HandleEvent(event, viewport, Engine::Input::State());
    }

private:
    Engine::SdlWindow& _window;
    Engine::SdlInput _input;
};

int Usage() {
    std::fprintf(stderr, "usage: skipmoor [--assets DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = SKIPMOOR_ASSET_DIR;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
            assets = argv[++i];
        else
            return Usage();
    }
    Engine::Resources::SetRoot(assets);
    try {
        Engine::SdlWindow window;
        InputSink input(window);
        window.AddEventSink(input);
        Engine::World world;
        auto& renderer = world.AddService(std::make_unique<Engine::SdlRenderService>(window));
        world.AddService(std::make_unique<Engine::SdlScreenCapture>(renderer));
        Skipmoor::RegisterGraphicsTestScene();
        world.OpenScene(Skipmoor::GRAPHICS_TEST_SCENE);
        Engine::RealTimeLoop::Run(world, window);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 1;
    }
    return 0;
}
