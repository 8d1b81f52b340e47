/*
 * Stores named levels, a verdict for each and one autosaved level as files below a root folder.
 * Level files are read by full paths under _root, while writes, moves and removals go through
 * _area with relative paths that begin with _folder, so the two forms must not be mixed. The
 * changing calls throw when the library is read-only, and Require turns a failed file operation
 * into a LevelLibraryError. Parsing and checking a level are left to the level file texts.
 */
#include "editor/level_library.h"

#include <algorithm>
#include <system_error>

#include "editor/level_file_texts.h"
#include "engine/util/log.h"

namespace Skipmoor::Editor {

namespace fs = std::filesystem;

namespace {

// The file area reports failure in its result, so a call not wrapped in this would fail unnoticed.
void Require(const Engine::FileOutcome& outcome) {
    if (!outcome) throw LevelLibraryError(outcome.Reason);
}

}  // namespace

// A root of "data/levels" gives the area "data" and the folder "levels"; a bare "levels" has no
// parent, so the area is ".". The root must end in a name, as a trailing separator would leave
// _folder empty. The later members read _root after the argument was moved into it, so _root must
// stay declared before them.
LevelLibrary::LevelLibrary(fs::path root, LibraryUse use)
    : _root(std::move(root)),
      _area(_root.parent_path().empty() ? "." : _root.parent_path()),
      _folder(_root.filename()),
      _use(use) {}

void LevelLibrary::RequireWritable() const {
    if (IsReadOnly()) throw LevelLibraryError(READ_ONLY_REASON);
}

void LevelLibrary::ClearInterrupted() const {
    // Returns quietly where other changes throw, so startup can call it in either mode.
    if (IsReadOnly()) return;
    for (const fs::path& folder :
         {_folder, _folder / VERDICTS, _folder / PICTURES, _folder / AUTOSAVE})
        _area.ClearInterrupted(folder);
}

fs::path LevelLibrary::PicturesFolder() const { return _folder / PICTURES; }

fs::path LevelLibrary::Folder(std::string_view name) const {
    // Paths built from a name depend on this check, which keeps them inside the library's folder.
    if (!IsSafeName(name)) {
        throw LevelLibraryError("'" + std::string(name) +
                                "' is not a level name: " + std::string(::Level::LEVEL_NAME_RULE));
    }
    return _root / std::string(name);
}

fs::path LevelLibrary::ContentPath(std::string_view name) const {
    return Folder(name) / CONTENT_FILE;
}

fs::path LevelLibrary::SettingsPath(std::string_view name) const {
    return Folder(name) / SETTINGS_FILE;
}

fs::path LevelLibrary::VerdictPath(std::string_view name) const {
    // Called only for its throw on a bad name. The path returned is relative to the area, unlike
    // that of ContentPath.
    Folder(name);
    return _folder / VERDICTS / (std::string(name) + ".json");
}

std::vector<std::string> LevelLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code given, a root that does not exist yields no entries instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(_root, error)) {
        const std::string name = entry.path().filename().string();
        // Only the content file is looked for, so a folder lacking its settings is still listed,
        // and opening it throws.
        if (IsSafeName(name) && fs::is_regular_file(entry.path() / CONTENT_FILE, error)) {
            names.push_back(name);
        }
    }
    // Compares bytes, so "Zoo" comes before "attic".
    std::sort(names.begin(), names.end());
    return names;
}

bool LevelLibrary::Exists(std::string_view name) const {
    std::error_code error;
    // The name is tested first because ContentPath throws on a bad one, and this must answer
    // false.
    return IsSafeName(name) && fs::is_regular_file(ContentPath(name), error);
}

void LevelLibrary::RequireFree(std::string_view name) const {
    std::error_code error;
    // Anything at the path takes the name, even a folder that Exists does not count as a level.
    if (fs::exists(Folder(name), error)) {
        throw LevelLibraryError("a level named '" + std::string(name) + "' already exists");
    }
}

void LevelLibrary::RequireExisting(std::string_view name) const {
    if (!Exists(name))
        throw LevelLibraryError("there is no level named '" + std::string(name) + "'");
}

void LevelLibrary::Save(std::string_view name, const LevelDocument& level) {
    // Qualified because the members of the same names hide the free functions.
    SaveTexts(name, Editor::ContentText(level), Editor::SettingsText(level));
}

void LevelLibrary::SaveTexts(std::string_view name, std::string_view content,
                             std::string_view settings) {
    const fs::path folder = _folder / Folder(name).filename();
    RequireWritable();
    Require(_area.WriteFolder(
        folder, {{CONTENT_FILE, std::string(content)}, {SETTINGS_FILE, std::string(settings)}}));
}

std::string LevelLibrary::ContentText(std::string_view name) const {
    return ReadLevelFile(ContentPath(name));
}

std::string LevelLibrary::SettingsText(std::string_view name) const {
    return ReadLevelFile(SettingsPath(name));
}

LevelDocument LevelLibrary::Open(std::string_view name) const {
    RequireExisting(name);
    return ReadLevelFiles(ContentPath(name), SettingsPath(name));
}

void LevelLibrary::Duplicate(std::string_view from, std::string_view to) {
    RequireExisting(from);
    RequireFree(to);
    // The copy is parsed and written anew, so a bad pair throws here before anything is written,
    // and the texts may differ in layout from the source.
    Save(to, Open(from));
    if (std::optional<std::string> verdict = Verdict(from)) SetVerdict(to, *verdict);
}

void LevelLibrary::Rename(std::string_view from, std::string_view to) {
    RequireExisting(from);
    RequireFree(to);
    RequireWritable();
    // Both names have passed Folder's check in the calls above, so they can be joined directly.
    Require(_area.Move(_folder / std::string(from), _folder / std::string(to)));
    if (!Verdict(from)) return;
    Require(_area.Remove(VerdictPath(to)));  // a stale one of a level deleted long ago
    Require(_area.Move(VerdictPath(from), VerdictPath(to)));
}

void LevelLibrary::Delete(std::string_view name) {
    RequireExisting(name);
    RequireWritable();
    Require(_area.Remove(_folder / std::string(name)));
    Require(_area.Remove(VerdictPath(name)));
}

std::optional<std::string> LevelLibrary::Verdict(std::string_view name) const {
    std::error_code error;
    // VerdictPath is relative to the area, so reading needs the area's root in front.
    const fs::path path = _area.Root() / VerdictPath(name);
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    return ReadLevelFile(path);
}

void LevelLibrary::SetVerdict(std::string_view name, const std::string& verdictJson) {
    const fs::path path = VerdictPath(name);
    RequireWritable();
    Require(_area.Write(path, verdictJson));
}

void LevelLibrary::Autosave(const LevelDocument& level, const std::string& name) const {
    RequireWritable();
    // The name goes in the same folder write as the level, so the two stay matched.
    Require(_area.WriteFolder(_folder / AUTOSAVE, {{CONTENT_FILE, Editor::ContentText(level)},
                                                   {SETTINGS_FILE, Editor::SettingsText(level)},
                                                   {NAME_FILE, name}}));
}

std::optional<LevelLibrary::AutosavedLevel> LevelLibrary::Autosaved() const {
    const fs::path folder = _root / AUTOSAVE;
    std::error_code error;
    if (!fs::is_regular_file(folder / CONTENT_FILE, error)) return std::nullopt;
    try {
        return AutosavedLevel{ReadLevelFiles(folder / CONTENT_FILE, folder / SETTINGS_FILE),
                              ReadLevelFile(folder / NAME_FILE)};
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("The level kept from the last time cannot be read: ") +
                           failure.what());
        // ClearAutosave throws when read-only, so there the unreadable files stay in place.
        if (!IsReadOnly()) ClearAutosave();
        return std::nullopt;
    }
}

void LevelLibrary::ClearAutosave() const {
    RequireWritable();
    Require(_area.Remove(_folder / AUTOSAVE));
}

std::string LevelLibrary::FreeName(std::string_view base) const {
    for (int i = 1;; ++i) {
        const std::string suffix = i == 1 ? "" : " (" + std::to_string(i) + ")";
        // The base is cut anew for each suffix: " (2)" takes 4 characters, leaving MAX_NAME - 4.
        // With "Cave" and "Cave (2)" taken, the result is "Cave (3)".
        std::string name(base.substr(0, MAX_NAME - suffix.size()));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        // Also covers a base that is empty once its trailing spaces are gone.
        if (!IsSafeName(name)) name = "Level";
        name += suffix;
        std::error_code error;
        if (!fs::exists(_root / name, error)) return name;
    }
}

}  // namespace Skipmoor::Editor
