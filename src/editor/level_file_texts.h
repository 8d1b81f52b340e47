#pragma once
// The two level files of a level, as the game reads them: the grid (cells separated by ';', rows
// ended by "\r\n") and the JSON settings. Reading goes through the game's own level file reader,
// and then checks what the builder would refuse (cell kinds without a piece, a sign without its
// caption), so a bad pair fails here with the error it would give in play.
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/level_document.h"

namespace Skipmoor::Editor {

std::string ContentText(const LevelDocument& level);
std::string SettingsText(const LevelDocument& level);

// The level of a file pair; the sources name the files in errors (a ::Level::LevelFormatError,
// ::Level::NotImplementedError, ::Level::IndexError or Engine::JsonError).
LevelDocument ReadLevelTexts(std::string_view content, const std::string& contentSource,
                             std::string_view settings, const std::string& settingsSource);

// The bytes of a level file: a regular file of at most MAX_LEVEL_FILE_BYTES, not a link; a
// ::Level::LevelFormatError naming the file otherwise.
std::string ReadLevelFile(const std::filesystem::path& file);
inline constexpr uint64_t MAX_LEVEL_FILE_BYTES = uint64_t{16} << 20;
// The level of a pair of files, as ReadLevelTexts reads it.
LevelDocument ReadLevelFiles(const std::filesystem::path& content,
                             const std::filesystem::path& settings);

// Whether the builder has a piece for the kind (or places the player, for Start).
bool IsBuildableKind(LevelItemType kind);

}  // namespace Skipmoor::Editor
