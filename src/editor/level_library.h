#pragma once
// "My levels": the levels the player made, in a folder of the user's data folder. Each level is
// a folder named after it holding exactly the two level files the game reads,
// "LevelContent.txt" and "LevelSettings.txt". A save writes both into a fresh folder and swaps it
// in with one rename, so a level is always the old pair or the new one, never half of each. The
// bot's last verdict on a level is kept beside, in ".verdicts/<name>.json".
//
//   LevelLibrary library(dataFolder / "levels");
//   library.Save("First steps", level);
//   LevelDocument again = library.Open("First steps");
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/level_document.h"

namespace Skipmoor::Editor {

// A name the library refuses, or a file operation that failed; the message says which.
class LevelLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelLibrary {
public:
    explicit LevelLibrary(std::filesystem::path root);

    // 1 to MAX_NAME letters, digits, spaces, '-' and '_', not starting or ending with a space:
    // no path separator, no dot, so a name never leaves the library's folder.
    static bool IsSafeName(std::string_view name);
    static constexpr size_t MAX_NAME = 40;

    // The levels saved, by name in ascending order.
    std::vector<std::string> Names() const;
    bool Exists(std::string_view name) const;
    void Save(std::string_view name, const LevelDocument& level);
    // Reads a level as play would; a bad pair raises the same errors as in play.
    LevelDocument Open(std::string_view name) const;
    // The two texts of a saved level, for play and the bot.
    std::string ContentText(std::string_view name) const;
    std::string SettingsText(std::string_view name) const;
    // The target name must be free.
    void Duplicate(std::string_view from, std::string_view to);
    void Rename(std::string_view from, std::string_view to);
    void Delete(std::string_view name);

    std::optional<std::string> Verdict(std::string_view name) const;
    void SetVerdict(std::string_view name, const std::string& verdictJson);

    std::filesystem::path ContentPath(std::string_view name) const;
    std::filesystem::path SettingsPath(std::string_view name) const;
    const std::filesystem::path& Root() const { return _root; }

    // A name not yet taken: base, then "base 2", "base 3"...
    std::string FreeName(std::string_view base) const;

    static constexpr const char* CONTENT_FILE = "LevelContent.txt";
    static constexpr const char* SETTINGS_FILE = "LevelSettings.txt";

private:
    std::filesystem::path Folder(std::string_view name) const;
    std::filesystem::path VerdictPath(std::string_view name) const;
    void RequireFree(std::string_view name) const;
    void RequireExisting(std::string_view name) const;

    std::filesystem::path _root;
};

}  // namespace Skipmoor::Editor
