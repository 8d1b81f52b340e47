#pragma once
// A part code: a rectangle of a level's cells as a line of text, so that a part copied in the
// editor pastes into another level, another game or another device through the clipboard. It
// keeps the level code's frame (level_code.h: version, length, DEFLATE body, CRC-32, base64url)
// with one section, 'P': the rows and the columns (LEB128), then one byte per cell, row by row
// from the top, holding the cell's kind. The text starts with PREFIX, so neither code is taken
// for the other.
//
//   std::string text = Level::LevelPartCode::Encode(part);
//   Level::LevelPart same = Level::LevelPartCode::Decode(text);
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_core/level_enums.h"

namespace Level {

struct LevelPart {
    int32_t Rows = 0;
    int32_t Columns = 0;
    // Rows * Columns kinds, row by row from the top.
    std::vector<Enums::LevelItemType> Cells;

    Enums::LevelItemType At(int32_t row, int32_t column) const {
        return Cells[static_cast<size_t>(row) * static_cast<size_t>(Columns) +
                     static_cast<size_t>(column)];
    }
    bool operator==(const LevelPart&) const = default;
};

class LevelPartCode {
public:
    static constexpr std::string_view PREFIX = "skipmoor-part:";
    // A part holds at most the largest level's rows and columns.
    static constexpr int32_t MAX_ROWS = 256;
    static constexpr int32_t MAX_COLUMNS = 4096;

    // The text of a part; a std::invalid_argument for a part whose size or cells do not match,
    // or that holds a kind the palette does not offer.
    static std::string Encode(const LevelPart& part);
    // The part of a text (white space around it is ignored); a LevelCodeError saying what is
    // wrong for any text that is not a whole part code of this version.
    static LevelPart Decode(std::string_view text);
    // Whether a text looks like a part code (and is no level code), before it is read.
    static bool IsPartText(std::string_view text);
};

}  // namespace Level
