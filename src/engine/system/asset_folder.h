#pragma once
// Where a program finds its pictures, sounds and levels: beside its own executable, so that the
// build tree and an installed tree both work from any working directory.
//   installed:  PREFIX/bin/NAME     with  PREFIX/share/NAME/
//   build tree: BUILD/bin/NAME      with  BUILD/assets/
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// The asset folders looked for, in order, for an executable in `executableFolder`.
std::vector<std::filesystem::path> AssetFolderCandidates(
    const std::filesystem::path& executableFolder, const std::string& name);

// The first candidate folder that exists for the running executable (SDL's base path);
// std::runtime_error naming the folders looked at when none does.
std::filesystem::path AssetFolderBesideExecutable(const std::string& name);

}  // namespace Engine
