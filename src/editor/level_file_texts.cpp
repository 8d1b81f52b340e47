/*
 * Turns a LevelDocument into its content and settings texts, and builds one back from such a pair.
 * Reading parses both texts with LevelLoader, checks each cell against the known kinds and the
 * captions, and ends in the LevelDocument constructor. Writing fills in missing captions on a copy
 * of the settings, so the signs in the grid find theirs when the pair is read again.
 */
#include "editor/level_file_texts.h"

#include <algorithm>

#include "engine/json/json_writer.h"
#include "engine/util/regular_file.h"
#include "game_core/cell_kinds.h"
#include "level_content/level_errors.h"
#include "level_content/level_loader.h"

namespace Skipmoor::Editor {

namespace {

// The layout of the level files kept with the game: CRLF, four spaces, a goal on one line.
constexpr Engine::JsonLayout SETTINGS_LAYOUT{"\r\n", 4, 2};

std::string Place(const std::string& source, size_t row, size_t column) {
    return source + ", line " + std::to_string(row + 1) + ", cell " + std::to_string(column + 1);
}

}  // namespace

std::string ReadLevelFile(const std::filesystem::path& file) {
    Engine::FileRead read = Engine::ReadRegularFile(file, {MAX_LEVEL_FILE_BYTES});
    if (read.IsRead()) return std::move(read.Bytes);
    // A refused file carries its reason; one neither read nor refused is reported as missing.
    throw ::Level::LevelFormatError(file.string() +
                                    (read.IsRefused() ? ": " + read.Reason : " is missing"));
}

LevelDocument ReadLevelFiles(const std::filesystem::path& content,
                             const std::filesystem::path& settings) {
    // The paths double as sources, so a parse error names the file it came from.
    return ReadLevelTexts(ReadLevelFile(content), content.string(), ReadLevelFile(settings),
                          settings.string());
}

bool IsBuildableKind(LevelItemType kind) {
    const ::Level::CellKind* found = ::Level::FindCellKind(kind);
    // None needs no piece. Another kind fails when it is not found or its Piece is empty.
    return kind == LevelItemType::None || (found && !found->Piece.empty());
}

std::string ContentText(const LevelDocument& level) {
    std::string text;
    for (const auto& row : level.Grid()) {
        for (size_t c = 0; c < row.size(); ++c) {
            // Written before each cell but the first, so a row has no trailing ';': cells 0 and
            // 101 give "0;101".
            if (c > 0) text += ';';
            text += std::to_string(static_cast<int32_t>(row[c]));
        }
        text += "\r\n";
    }
    return text;
}

std::string SettingsText(const LevelDocument& level) {
    ::Level::LevelSettings settings = level.Settings();
    // Every sign placed shows a caption, an empty one if none was written.
    const size_t signs = level.CountOf(LevelItemType::Table2) > 0   ? 2
                         : level.CountOf(LevelItemType::Table1) > 0 ? 1
                                                                    : 0;
    // Only grows the list, so captions beyond the signs placed are kept. Table2 alone still asks
    // for two, as it uses the second.
    if (settings.TableCaptions.size() < signs) settings.TableCaptions.resize(signs);
    return Engine::ToJson(settings, SETTINGS_LAYOUT) + "\r\n";
}

LevelDocument ReadLevelTexts(std::string_view content, const std::string& contentSource,
                             std::string_view settings, const std::string& settingsSource) {
    using ::LevelLoader::LevelLoader;
    ::Level::LevelSettings parsed = LevelLoader::ParseSettings(settings, settingsSource);
    ::LevelLoader::Grid grid = LevelLoader::ParseContent(content, contentSource);
    for (size_t r = 0; r < grid.size(); ++r) {
        for (size_t c = 0; c < grid[r].size(); ++c) {
            const LevelItemType kind = grid[r][c];
            if (!IsBuildableKind(kind)) {
                throw ::Level::NotImplementedError(Place(contentSource, r, c) + ": cell kind " +
                                                   std::to_string(static_cast<int32_t>(kind)) +
                                                   " has no piece");
            }
            const bool sign = kind == LevelItemType::Table1 || kind == LevelItemType::Table2;
            // Kind 101 uses caption 0 and kind 102 caption 1. For kinds below 101 the unsigned
            // result wraps to a huge number, so it may be read only when `sign` holds.
            const size_t caption = static_cast<size_t>(kind) - 101;
            if (sign && caption >= parsed.TableCaptions.size()) {
                throw ::Level::IndexError(Place(contentSource, r, c) + ": " + settingsSource +
                                          " has no caption " + std::to_string(caption) +
                                          " for the sign");
            }
        }
    }
    // The constructor refuses a level with std::invalid_argument, which names no file; it is
    // thrown again as a level error that does.
    try {
        return LevelDocument(std::move(grid), std::move(parsed));
    } catch (const std::invalid_argument& error) {
        throw ::Level::LevelFormatError(contentSource + ": " + error.what());
    }
}

}  // namespace Skipmoor::Editor
