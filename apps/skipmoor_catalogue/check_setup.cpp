/*
 * Prepares the process-wide state that level checks rely on and returns the settings for the
 * workers. PrepareChecks changes the global resource root, settings store, log and scene registry,
 * so it belongs before any worker starts.
 */
#include "check_setup.h"

#include <chrono>

#include "engine/system/asset_folder.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"

namespace CatalogueApp {

Skipmoor::Catalogue::WorkerSettings PrepareChecks(const CatalogueArgs& options) {
    Engine::Resources::SetRoot(options.Has("--assets")
                                   ? std::filesystem::path(options.Get("--assets"))
                                   : Engine::AssetFolderBesideExecutable("skipmoor"));
    // Nothing a check does is stored; the folder goes when the program ends.
    static const Engine::TemporaryFolder folder;
    Engine::Settings::Open(folder.Path() / "settings");
    Engine::Log::SetQuiet(true);
    Skipmoor::RegisterInfinityLevel();
    Skipmoor::Catalogue::WorkerSettings settings;
    settings.Check.Setup = {1, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices,
                            false};
    // Defaults to 20; a value outside 1 to 600 ends in a UsageError.
    settings.Check.SearchSeconds = options.GetInt("--check-seconds", 1, 600, 20);
    // Passes the function itself, so the time is read at each call and not fixed here.
    settings.Now = &WallSeconds;
    return settings;
}

int64_t WallSeconds() {
    // The cast drops fractions: 1.9 seconds becomes 1.
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace CatalogueApp
