// The game on the desktop: a window, its devices, and the frame loop.
//   skipmoor [--assets DIR] [--data DIR] [--scene NAME]
//     --assets DIR   pictures, sounds and levels (default: the build's asset folder)
//     --data DIR     where the settings file lives (default: the user's data folder)
//     --scene NAME   opens that scene instead of the title (developer scenes: GraphicsTest,
//                    GraphPreview)
//     --level N      plays level N in the gameplay scene (with --scene LevelPlaytest: the level
//                    on its own, input on from the first frame)
//     --edit LEVEL   opens the level editor on a saved level (by name) or a level file
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "content/game_services.h"
#include "content/graph_preview_scene.h"
#include "content/scenes.h"
#include "editor/open_level_argument.h"
#include "flow/base_scene.h"
#include "flow/session.h"
#include "graphics_test_scene.h"
#include "level_playtest_scene.h"
#include "platform/audio/audio_service.h"
#include "platform/graphics/app_loop.h"
#include "platform/graphics/guides.h"
#include "platform/graphics/sdl_render_service.h"
#include "platform/graphics/sdl_window.h"
#include "platform/input_sdl/sdl_input_sink.h"
#include "platform/system/uri_opener.h"
#include "platform/system/user_data.h"
#include "platform/util/log.h"
#include "platform/util/resources.h"
#include "platform/util/settings_store.h"
#include "platform/world.h"

namespace {

struct Options {
    std::string Assets = SKIPMOOR_ASSET_DIR;
    std::string Data;
    std::string Scene;  // empty: the title, or the gameplay scene with --level
    int32_t Level = 0;  // 0: no level chosen
    std::string Edit;   // empty: the editor starts from its own level
};

// A level number from 1 on, or 0 when the text is not one.
int32_t ParseLevel(const char* text) {
    int32_t level = 0;
    const char* end = text + std::strlen(text);
    auto [last, error] = std::from_chars(text, end, level);
    return error == std::errc() && last == end && level >= 1 ? level : 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: skipmoor [--assets DIR] [--data DIR] [--scene NAME] [--level N] "
                 "[--edit FILE_OR_NAME]\n");
    return 2;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--assets") == 0 && hasValue) options.Assets = argv[++i];
        else if (std::strcmp(argv[i], "--data") == 0 && hasValue) options.Data = argv[++i];
        else if (std::strcmp(argv[i], "--scene") == 0 && hasValue) options.Scene = argv[++i];
        else if (std::strcmp(argv[i], "--edit") == 0 && hasValue) options.Edit = argv[++i];
        else if (std::strcmp(argv[i], "--level") == 0 && hasValue) {
            options.Level = ParseLevel(argv[++i]);
            if (options.Level == 0) return false;
        } else return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return Usage();
    Engine::Resources::SetRoot(options.Assets);
    try {
        Engine::SdlWindow window;
        Engine::SdlInputSink input(window);
        std::filesystem::path data = options.Data.empty()
                                         ? Engine::UserDataFolder("Skipmoor", "Skipmoor")
                                         : std::filesystem::path(options.Data);
        Engine::Settings::Open(data / "settings");

        Engine::World world;
        auto& renderer = world.AddService(std::make_unique<Engine::SdlRenderService>(window));
        world.AddService(std::make_unique<Engine::GuideOverlay>(renderer));  // F3
        Skipmoor::AddSimulationServices(world);
        world.AddService(Engine::CreateAudioService(Engine::AudioOutput::Device));
        world.AddService(std::make_unique<Engine::SdlScreenCapture>(renderer));
        world.AddService(std::make_unique<Engine::SdlUriOpener>());

        Skipmoor::RegisterScenes();
        Skipmoor::RegisterGraphicsTestScene();
        Skipmoor::RegisterLevelPlaytestScene();
        Skipmoor::RegisterGraphPreviewScene();
        using Scene = Skipmoor::BaseScene::Scene;
        if (options.Level > 0) Skipmoor::Session::Instance().PlayLevel(options.Level);
        if (!options.Edit.empty()) {
            Skipmoor::Editor::OpenLevelArgument(
                Skipmoor::Editor::LevelLibrary(Skipmoor::CustomLevelsFolder()), options.Edit);
            options.Scene = Skipmoor::BaseScene::SceneName(Scene::LevelEditor);
        }
        if (options.Scene.empty()) {
            options.Scene = Skipmoor::BaseScene::SceneName(options.Level > 0 ? Scene::LevelHandler
                                                                             : Scene::Title);
        }
        world.OpenScene(options.Scene);
        Engine::RealTimeLoop::Run(world, window);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 1;
    }
    return 0;
}
