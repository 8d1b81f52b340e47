/*
 * Turns one command line string into a loaded editor session, trying the library's names first and
 * the file system second, so a saved level wins over a file of the same name.
 */
#include "editor/open_level_argument.h"

#include "editor/editor_session.h"
#include "editor/level_file_texts.h"

namespace Skipmoor::Editor {

namespace fs = std::filesystem;

fs::path SettingsFileFor(const fs::path& contentFile) {
    std::string name = contentFile.filename().string();
    const size_t at = name.find("LevelContent");
    if (at == std::string::npos) return contentFile.parent_path() / LevelLibrary::SETTINGS_FILE;
    // 12 is the length of "LevelContent", so the text around it survives: "MyLevelContent3.txt"
    // gives "MyLevelSettings3.txt".
    name.replace(at, 12, "LevelSettings");
    return contentFile.parent_path() / name;
}

void OpenLevelArgument(const LevelLibrary& library, const std::string& fileOrName) {
    EditorSession& session = EditorSession::Current();
    if (library.Exists(fileOrName)) {
        session.Load(library.Open(fileOrName), fileOrName);
        return;
    }
    const fs::path content(fileOrName);
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no file and ends in the same
    // LevelLibraryError.
    if (!fs::is_regular_file(content, error)) {
        throw LevelLibraryError("'" + fileOrName + "' is neither a saved level nor a level file");
    }
    LevelDocument level = ReadLevelFiles(content, SettingsFileFor(content));
    // A file from elsewhere is saved under a name of its own when the player saves it.
    session.Load(std::move(level), "");
}

}  // namespace Skipmoor::Editor
