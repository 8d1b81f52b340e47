#pragma once
// The user's data folder for this game, where the settings store keeps its file.
#include <filesystem>

namespace Engine {

// SDL's preference folder for the organisation and game (created when missing), or the current
// folder when the system offers none.
std::filesystem::path UserDataFolder(const char* organisation, const char* game);

}  // namespace Engine
