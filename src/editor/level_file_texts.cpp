#include "editor/level_file_texts.h"

#include <algorithm>

#include "engine/util/regular_file.h"
#include "level_content/level_errors.h"
#include "level_content/level_loader.h"

namespace Skipmoor::Editor {

namespace {

// A JSON string with the characters JSON requires escaped; other bytes (UTF-8) pass unchanged.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char HEX[] = "0123456789abcdef";
            out += "\\u00";
            out += HEX[(c >> 4) & 0xf];
            out += HEX[c & 0xf];
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string Place(const std::string& source, size_t row, size_t column) {
    return source + ", line " + std::to_string(row + 1) + ", cell " + std::to_string(column + 1);
}

}  // namespace

std::string ReadLevelFile(const std::filesystem::path& file) {
    Engine::FileRead read = Engine::ReadRegularFile(file, {MAX_LEVEL_FILE_BYTES});
    if (read.IsRead()) return std::move(read.Bytes);
    throw ::Level::LevelFormatError(file.string() +
                                    (read.IsRefused() ? ": " + read.Reason : " is missing"));
}

LevelDocument ReadLevelFiles(const std::filesystem::path& content,
                             const std::filesystem::path& settings) {
    return ReadLevelTexts(ReadLevelFile(content), content.string(), ReadLevelFile(settings),
                          settings.string());
}

bool IsBuildableKind(LevelItemType kind) {
    if (kind == LevelItemType::None) return true;
    const auto& kinds = PaletteKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string ContentText(const LevelDocument& level) {
    std::string text;
    for (const auto& row : level.Grid()) {
        for (size_t c = 0; c < row.size(); ++c) {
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
    if (settings.TableCaptions.size() < signs) settings.TableCaptions.resize(signs);
    std::string text =
        "{\r\n    \"LevelStyle\": " + std::to_string(static_cast<int32_t>(settings.LevelStyle)) +
        ",\r\n    \"TableCaptions\": [";
    for (size_t i = 0; i < settings.TableCaptions.size(); ++i) {
        text += (i ? ",\r\n        " : "\r\n        ") + Quoted(settings.TableCaptions[i]);
    }
    text += settings.TableCaptions.empty() ? "],\r\n" : "\r\n    ],\r\n";
    text += "    \"LevelGoals\": [";
    for (size_t i = 0; i < settings.LevelGoals.size(); ++i) {
        const ::Level::LevelGoal& goal = settings.LevelGoals[i];
        text += std::string(i ? "," : "") +
                "\r\n        { \"Type\": " + std::to_string(static_cast<int32_t>(goal.Type)) +
                ", \"Count\": " + std::to_string(goal.Count) + " }";
    }
    text += settings.LevelGoals.empty() ? "]\r\n}\r\n" : "\r\n    ]\r\n}\r\n";
    return text;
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
            const size_t caption = static_cast<size_t>(kind) - 101;
            if (sign && caption >= parsed.TableCaptions.size()) {
                throw ::Level::IndexError(Place(contentSource, r, c) + ": " + settingsSource +
                                          " has no caption " + std::to_string(caption) +
                                          " for the sign");
            }
        }
    }
    try {
        return LevelDocument(std::move(grid), std::move(parsed));
    } catch (const std::invalid_argument& error) {
        throw ::Level::LevelFormatError(contentSource + ": " + error.what());
    }
}

}  // namespace Skipmoor::Editor
