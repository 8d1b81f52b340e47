/*
 * Asks SDL for the preference folder and falls back to the working directory, so the caller gets a
 * path either way.
 */
#include "engine/system/user_data.h"

#include <SDL.h>

#include "engine/util/log.h"

namespace Engine {

std::filesystem::path UserDataFolder(const char* organisation, const char* game) {
    char* folder = SDL_GetPrefPath(organisation, game);
    if (!folder) {
        Log::Error(std::string("No user data folder (") + SDL_GetError() +
                   "); keeping settings here");
        return std::filesystem::current_path();
    }
    // The path keeps its own copy, so SDL's string can be freed.
    std::filesystem::path path(folder);
    SDL_free(folder);
    return path;
}

}  // namespace Engine
