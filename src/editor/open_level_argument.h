#pragma once
// What `skipmoor --edit FILE_OR_NAME` opens: a level of "My levels" by its name, or else a grid
// file with its settings beside it ("LevelContent3.txt" goes with "LevelSettings3.txt", any other
// grid file with "LevelSettings.txt" in its folder).
#include <filesystem>
#include <string>

#include "editor/level_library.h"

namespace Skipmoor::Editor {

// The settings file that goes with a grid file.
std::filesystem::path SettingsFileFor(const std::filesystem::path& contentFile);

// Loads the level into the editor's session; raises the reader's error for a bad pair and a
// LevelLibraryError for a name or file that is not there.
void OpenLevelArgument(const LevelLibrary& library, const std::string& fileOrName);

}  // namespace Skipmoor::Editor
