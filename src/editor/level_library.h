#pragma once
// "My levels": the levels the player made, in a folder of the user's data folder. Each level is
// a folder named after it holding exactly the two level files the game reads,
// "LevelContent.txt" and "LevelSettings.txt". Every change goes through the engine's file writer
// (engine/util/file_writer.h): a save writes the pair as one folder, whole or not at all, so a
// level is always the old pair or the new one, never half of each; nothing is written or removed
// through a link, from the data folder (the library folder's parent) down. The bot's last
// verdict on a level is kept beside, in ".verdicts/<name>.json", the pictures of "My levels"
// in ".pictures/", and the editor's work not saved in ".autosave/". A second game on the same data
// folder only reads the library (ReadOnly): a change there raises READ_ONLY_REASON.
//
//   LevelLibrary library(dataFolder / "levels");
//   library.ClearInterrupted();  // at start
//   library.Save("First steps", level);
//   LevelDocument again = library.Open("First steps");
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/level_document.h"
#include "engine/lang/message.h"
#include "engine/util/file_writer.h"
#include "level_content/level_name.h"

namespace Skipmoor::Editor {

// A name the library refuses, or a file operation that failed; the message says which.
class LevelLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LibraryUse { Write, ReadOnly };

class LevelLibrary {
public:
    explicit LevelLibrary(std::filesystem::path root, LibraryUse use = LibraryUse::Write);

    static constexpr const char* READ_ONLY_REASON =
        Engine::TrLater("Skipmoor is open in another window: levels are saved there, not here");
    LibraryUse Use() const { return _use; }
    bool IsReadOnly() const { return _use == LibraryUse::ReadOnly; }
    // Clears what saves stopped by a crash left (engine FileArea::ClearInterrupted); once at
    // start by the data folder's one writer. Nothing when read-only.
    void ClearInterrupted() const;

    // The level names of ::Level::IsSafeLevelName: a name never leaves the library's folder.
    static bool IsSafeName(std::string_view name) { return ::Level::IsSafeLevelName(name); }
    static constexpr size_t MAX_NAME = ::Level::MAX_LEVEL_NAME;

    // The levels saved, by name in ascending order.
    std::vector<std::string> Names() const;
    bool Exists(std::string_view name) const;
    void Save(std::string_view name, const LevelDocument& level);
    // Saves the two texts as they are, byte for byte; they must be a pair the game reads.
    void SaveTexts(std::string_view name, std::string_view content, std::string_view settings);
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

    // The work not saved in the editor, kept through a crash or a restart in ".autosave/": the
    // level and the name it was opened or saved under (empty for a new level). Autosaved is
    // absent when there is none, or when what is there cannot be read (it is then removed).
    struct AutosavedLevel {
        LevelDocument Level;
        std::string Name;
    };
    void Autosave(const LevelDocument& level, const std::string& name) const;
    std::optional<AutosavedLevel> Autosaved() const;
    void ClearAutosave() const;

    // The pictures' folder, within Area().
    std::filesystem::path PicturesFolder() const;
    const Engine::FileArea& Area() const { return _area; }
    std::filesystem::path ContentPath(std::string_view name) const;
    std::filesystem::path SettingsPath(std::string_view name) const;
    const std::filesystem::path& Root() const { return _root; }

    // A name not yet taken: base, then "base (2)", "base (3)"... (base cut to make room).
    std::string FreeName(std::string_view base) const;

    static constexpr const char* CONTENT_FILE = "LevelContent.txt";
    static constexpr const char* SETTINGS_FILE = "LevelSettings.txt";

private:
    std::filesystem::path Folder(std::string_view name) const;
    std::filesystem::path VerdictPath(std::string_view name) const;
    void RequireFree(std::string_view name) const;
    void RequireExisting(std::string_view name) const;
    void RequireWritable() const;

    static constexpr const char* VERDICTS = ".verdicts";
    static constexpr const char* PICTURES = ".pictures";
    static constexpr const char* AUTOSAVE = ".autosave";
    static constexpr const char* NAME_FILE = "Name.txt";
    std::filesystem::path _root;
    Engine::FileArea _area;         // the data folder
    std::filesystem::path _folder;  // _root within it
    LibraryUse _use;
};

}  // namespace Skipmoor::Editor
