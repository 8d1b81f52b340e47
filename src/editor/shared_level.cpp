/*
 * Converts between a level in the library and the text that carries it elsewhere. On the way out,
 * ShareSavedLevel gathers the texts and a shortened verdict, and the export functions encode them.
 * On the way in, LevelCodeTextOf finds the text, ReadLevelCodeText decodes and checks it, and
 * SaveSharedLevel stores the result. Failures are thrown, except for an unreadable verdict, which
 * is left out.
 */
#include "editor/shared_level.h"

#include <filesystem>

#include "editor/level_file_texts.h"
#include "editor/level_verdict.h"
#include "engine/util/regular_file.h"

namespace Skipmoor::Editor {

namespace {

// The verdict a code carries: what a receiver shows, without the route.
std::optional<std::string> SharedVerdict(const LevelLibrary& library, std::string_view name) {
    std::optional<std::string> text = library.Verdict(name);
    if (!text) return std::nullopt;
    try {
        LevelVerdict verdict = ParseVerdictJson(*text);
        verdict.RouteX.clear();
        verdict.RouteY.clear();
        return VerdictJson(verdict);
    } catch (const std::exception&) {
        return std::nullopt;  // a verdict that no longer reads is not worth sharing
    }
}

}  // namespace

::Level::SharedLevel ShareSavedLevel(const LevelLibrary& library, std::string_view name) {
    if (!library.Exists(name)) {
        throw LevelLibraryError("there is no level named '" + std::string(name) + "'");
    }
    return {std::string(name), library.ContentText(name), library.SettingsText(name),
            SharedVerdict(library, name)};
}

LevelDocument SharedLevelDocument(const ::Level::SharedLevel& level) {
    using ::Level::LevelCode;
    return ReadLevelTexts(level.ContentText, std::string(LevelCode::CONTENT_SOURCE),
                          level.SettingsText, std::string(LevelCode::SETTINGS_SOURCE));
}

std::string LevelCodeTextOf(std::string_view codeLinkOrFile) {
    const std::filesystem::path file(codeLinkOrFile);
    std::error_code error;
    // The link mark is looked for first, so a text such as "x#lv=abc" comes back as it is without
    // a look at the disk. The overload with an error code returns false where the other would
    // throw, so a code that makes no usable path is simply taken as text.
    if (codeLinkOrFile.find("#lv=") != std::string_view::npos ||
        !std::filesystem::is_regular_file(file, error)) {
        return std::string(codeLinkOrFile);
    }
    // A little room over the longest code for white space around it.
    return Engine::ReadNamedFile(file, ::Level::LevelCode::MAX_CODE_CHARS + 4096, "level file");
}

::Level::SharedLevel ReadLevelCodeText(std::string_view text) {
    ::Level::SharedLevel level = ::Level::LevelCode::Decode(::Level::LevelCode::CodeOfText(text));
    // The document is thrown away: building it makes the reader raise its error here, before a
    // caller can offer or save the level.
    SharedLevelDocument(level);
    return level;
}

std::string ExportFileName(std::string_view name) {
    return std::string(name) + std::string(LEVEL_FILE_ENDING);
}

std::string ExportText(const LevelLibrary& library, std::string_view name) {
    return ::Level::LevelCode::Encode(ShareSavedLevel(library, name)) + "\n";
}

std::filesystem::path ExportSavedLevel(const LevelLibrary& library, std::string_view name) {
    // Comes before the level is read and encoded, so a read-only library gives this reason even
    // for a name that does not exist.
    if (library.Use() == LibraryUse::ReadOnly)
        throw LevelLibraryError(LevelLibrary::READ_ONLY_REASON);
    const std::filesystem::path file = std::filesystem::path(EXPORT_FOLDER) / ExportFileName(name);
    const Engine::FileOutcome written = library.Area().Write(file, ExportText(library, name));
    if (!written) throw LevelLibraryError(written.Reason);
    return library.Area().Root() / file;
}

std::string SaveSharedLevel(LevelLibrary& library, const ::Level::SharedLevel& level) {
    std::string name = library.FreeName(level.Name);
    library.SaveTexts(name, level.ContentText, level.SettingsText);
    return name;
}

}  // namespace Skipmoor::Editor
