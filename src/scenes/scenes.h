#pragma once
// Every authored scene of the game, registered by name.
#include <filesystem>

#include "editor/level_library.h"
#include "engine/world.h"

namespace Skipmoor {

void BuildTitle(Engine::World& world);
void BuildLevelSelect(Engine::World& world);
void BuildLevelHandler(Engine::World& world);
// The level editor, "LevelEditor".
void BuildLevelEditor(Engine::World& world);
// A level from a code, a link or a file, "SharedLevel" (editor/shared_level_panel.h).
void BuildSharedLevel(Engine::World& world);
// The community catalogue's levels, "Community" (community/community_scene.h).
void BuildCommunity(Engine::World& world);
// Where "My levels" are kept: the folder "levels" beside the settings file.
std::filesystem::path CustomLevelsFolder();
// "My levels" as this game may use it: read-only when another game holds the data folder.
Editor::LevelLibrary CustomLevels();
// The developer scene "Shop", reached only by name (skipmoor --scene Shop).
void BuildShop(Engine::World& world);
// The developer scene "SignBoards": every authored sign's caption in the gameplay scene's box.
void BuildSignBoards(Engine::World& world);

// Registers every scene of the game with the engine and makes the game's actions the running
// ones (the player's bindings are read from the settings store at the first question); safe to
// call more than once. With the developer tools every scene also holds the screenshot utility (a
// right click saves one).
void RegisterScenes(bool devTools = false);

}  // namespace Skipmoor
