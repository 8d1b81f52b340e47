/*
 * Turns SDL's base path into two candidate folders and returns the first that is an existing
 * directory. Both ways to fail, no base path and no such directory, throw an error that points to
 * --assets.
 */
#include "engine/system/asset_folder.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {

std::vector<std::filesystem::path> AssetFolderCandidates(
    const std::filesystem::path& executableFolder, const std::string& name) {
    std::filesystem::path folder = executableFolder.lexically_normal();
    // SDL's base path ends in a separator: "/usr/games/" names the folder "/usr/games".
    if (!folder.has_filename()) folder = folder.parent_path();
    // With the name "demo", "/usr/games/" gives the prefix "/usr" and so "/usr/share/demo", then
    // "/usr/assets".
    std::filesystem::path prefix = folder.parent_path();
    return {prefix / "share" / name, prefix / "assets"};
}

std::filesystem::path AssetFolderBesideExecutable(const std::string& name) {
    char* base = SDL_GetBasePath();
    if (!base) {
        throw std::runtime_error(std::string("Cannot tell where the program is (") +
                                 SDL_GetError() + "); name the asset folder with --assets");
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    std::string looked;
    for (const std::filesystem::path& candidate : AssetFolderCandidates(folder, name)) {
        // With an error code, a candidate that cannot be examined counts as absent instead of
        // throwing and ending the search.
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) return candidate;
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw std::runtime_error("No asset folder beside the program (looked at " + looked +
                             "); name one with --assets");
}

}  // namespace Engine
