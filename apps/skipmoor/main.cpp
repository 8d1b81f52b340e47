// The game on the desktop: a window, its devices, and the frame loop. `skipmoor --help` lists
// the options.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "community/catalogue_client.h"
#include "editor/open_level_argument.h"
#include "editor/shared_level_panel.h"
#include "engine/audio/audio_service.h"
#include "engine/graphics/app_loop.h"
#include "engine/graphics/guides.h"
#include "engine/graphics/sdl_render_service.h"
#include "engine/graphics/sdl_window.h"
#include "engine/input.h"
#include "engine/input_sdl/sdl_input_sink.h"
#include "engine/scene.h"
#include "engine/system/asset_folder.h"
#include "engine/system/uri_opener.h"
#include "engine/system/user_data.h"
#include "engine/system/vibrator.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/world.h"
#include "flow/base_scene.h"
#include "flow/session.h"
#include "game_core/game_actions.h"
#include "game_options.h"
#include "game_ui/languages.h"
#include "graphics_test_scene.h"
#include "level_playtest_scene.h"
#include "scenes/game_services.h"
#include "scenes/graph_preview_scene.h"
#include "scenes/scenes.h"

namespace {

// The class names the desktop entry's StartupWMClass; the icon is the one the installed entry
// names, drawn by the asset generator.
Engine::WindowOptions WindowOfTheGame() {
    // Resources::Root() is read here, so the asset root must be open before this is called.
    Engine::WindowOptions window;
    window.ClassName = "org.skipmoor.game";
    window.IconFile = Engine::Resources::Root() / "Images/WindowIcon.png";
    return window;
}

// A scene asked for by name must be one the game has, before a window opens for it.
void CheckScene(const Skipmoor::GameOptions& options) {
    // Looks the name up in the registry, so every scene must be registered first. An empty name
    // passes, as the start scene is then chosen later.
    if (!options.Scene.empty() && !Engine::SceneRegistry::Find(options.Scene))
        throw std::runtime_error("No scene is called '" + options.Scene + "'");
}

}  // namespace

int main(int argc, char** argv) {
    Skipmoor::GameOptions options;
    // A bad command line ends with exit code 2 and the usage on stderr, apart from the 1 of a
    // failure while starting or running.
    if (std::string error = Skipmoor::ParseGameOptions(argc, argv, options); !error.empty()) {
        std::fprintf(stderr, "skipmoor: %s\n%s", error.c_str(), Skipmoor::GameUsage());
        return 2;
    }
    // Help that was asked for is a success: it goes to stdout with exit code 0. It comes before
    // any window, file or service is touched.
    if (options.Help) {
        std::fputs(Skipmoor::GameUsage(), stdout);
        return 0;
    }
    if (options.Version) {
        std::puts("skipmoor " SKIPMOOR_VERSION);
        return 0;
    }
    // A development build turns the developer features on without --dev. This must be settled
    // before RegisterScenes and the guide overlay below read it.
    options.Dev = options.Dev || SKIPMOOR_DEV_BUILD;
    try {
        // The four registrations come before CheckScene, which would otherwise refuse names such
        // as GraphicsTest.
        Skipmoor::RegisterScenes(options.Dev);
        Skipmoor::RegisterGraphicsTestScene();
        Skipmoor::RegisterLevelPlaytestScene();
        Skipmoor::RegisterGraphPreviewScene();
        CheckScene(options);
        // Opened before the window is made, because the window's icon path is built from this
        // root.
        Engine::Resources::OpenRoot(options.Assets.empty()
                                        ? Engine::AssetFolderBesideExecutable("skipmoor")
                                        : std::filesystem::path(options.Assets));
        // The window and input are declared before the world, so they are destroyed after it, and
        // the services made from the window go first.
        Engine::SdlWindow window(WindowOfTheGame());
        Engine::SdlInputSink input(window);
        std::filesystem::path data = options.Data.empty()
                                         ? Engine::UserDataFolder("Skipmoor", "Skipmoor")
                                         : std::filesystem::path(options.Data);
        // The settings store has to be open before the stored language can be applied on the next
        // line.
        Engine::Settings::Open(data / "settings");
        Skipmoor::Languages::ApplyStored();
        // For pads SDL's own database does not know.
        input.ReadPadMappings(data / "gamecontrollerdb.txt");

        Engine::World world;
        if (options.TouchScreen) {  // after the world, which starts the input afresh
            Engine::InputState& state = Engine::Input::State();
            state.MouseIsTouch = true;
            state.LastDevice = Engine::InputState::Device::Touch;
        }
        // Added first because the guide overlay and the screen capture below are both built on
        // this renderer.
        auto& renderer = world.AddService(std::make_unique<Engine::SdlRenderService>(window));
        if (options.Dev)
            world.AddService(std::make_unique<Engine::GuideOverlay>(
                renderer, Skipmoor::Id(Skipmoor::Action::ToggleGuides)));
        Skipmoor::AddSimulationServices(world);
        world.AddService(Engine::CreateAudioService(Engine::AudioOutput::DeviceInBackground));
        world.AddService(std::make_unique<Engine::SdlScreenCapture>(renderer, data));
        world.AddService(Engine::CreateSystemUriOpener());
        world.AddService(Engine::CreateSystemVibrator());

        using Scene = Skipmoor::BaseScene::Scene;
        // Only tells the session which level to play; the scene is still open to choice. With
        // --level 3 --scene LevelPlaytest the playtest scene therefore starts on level 3.
        if (options.Level > 0) Skipmoor::Session::Instance().PlayLevel(options.Level);
        // The next steps settle which option wins when several name a start. --edit replaces the
        // scene of --scene, and --open, coming later, replaces both.
        if (!options.Edit.empty()) {
            const Skipmoor::Editor::LevelLibrary levels = Skipmoor::CustomLevels();
            levels.ClearInterrupted();  // a level a killed save left aside is back first
            Skipmoor::Editor::OpenLevelArgument(levels, options.Edit);
            options.Scene = Skipmoor::BaseScene::SceneName(Scene::LevelEditor);
        }
        // Set before the first scene opens, so that an address from the command line is in place
        // by then.
        if (!options.Catalogue.empty()) Skipmoor::Community::SetCatalogueAddress(options.Catalogue);
        if (!options.Open.empty()) {
            Skipmoor::Editor::SharedLevelPanel::OfferText(options.Open);
            options.Scene = Skipmoor::BaseScene::SceneName(Scene::SharedLevel);
        }
        // Reached with an empty name only when none of --scene, --edit and --open was given: a
        // level number then leads to the gameplay scene, anything else to the title.
        if (options.Scene.empty()) {
            options.Scene = Skipmoor::BaseScene::SceneName(options.Level > 0 ? Scene::LevelHandler
                                                                             : Scene::Title);
        }
        // Comes last, since the scene may use the services, the session's level and the offered
        // text set up above.
        world.OpenScene(options.Scene);
        Engine::RealTimeLoop::Run(world, window, options.QuitAfterFrames);
    } catch (const std::exception& error) {
        // Failures thrown during setup or play end up here, among them the unknown scene of
        // CheckScene, and give exit code 1.
        Engine::Log::Error(error.what());
        return 1;
    }
    return 0;
}
