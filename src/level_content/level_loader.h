#pragma once
// The reader of level resources: a grid of cell codes ("Levels/LevelContent<N>", one row per
// line, cells separated by ';') and a JSON settings record ("Levels/LevelSettings<N>"). It
// completes the grid (surface ground becomes grass, the earth below the ground is filled, five
// underground rows are added) and gives every cell its world position.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_core/level_records.h"

namespace LevelLoader {

// Rows from the top, each row's cells from the left.
using Grid = std::vector<std::vector<::Level::Enums::LevelItemType>>;

class LevelLoader {
public:
    // The completed level, or nothing when the level has no content resource. A content
    // resource without settings, a cell that is not a number or a ragged grid is a LevelFormatError
    // naming the resource, line and cell; bad settings are an Engine::JsonError naming the key,
    // and a goal that is not a goal item kind is a LevelFormatError naming it.
    static std::optional<::Level::LevelStructure> Load(int32_t levelNumber);
    // The same from texts already read; the sources name them in errors. Without a settings text
    // the result has no settings.
    static ::Level::LevelStructure LoadTexts(std::string_view contentText,
                                             const std::string& contentSource,
                                             const std::optional<std::string>& settingsText,
                                             const std::string& settingsSource);

    // True unless the item is Spike, CollisionlessBlock, Grass or Land.
    static bool IsPassable(::Level::Enums::LevelItemType item);
    static bool IsGround(::Level::Enums::LevelItemType item);

    // The grid of a content text. Lines end with "\r\n" or a lone "\n" (a lone "\r" ends no
    // line); empty lines are dropped; every row must have as many cells as the first, and the
    // grid holds at most MAX_CELLS cells.
    static Grid ParseContent(std::string_view text, const std::string& source);
    // The largest level the reader takes. A played frame costs what the camera sees, whatever the
    // size (bench_level_size: about 0.01 ms at 1,024 cells and at 1,048,576); the build and its
    // memory grow linearly with the cells (0.2 s and about 420 bytes a cell at the cap).
    static constexpr size_t MAX_CELLS = size_t{1} << 20;
    // The settings of a settings text; a caption over MAX_CAPTION_BYTES is a LevelFormatError
    // naming it.
    // The most pieces of a costly kind a level holds, checked before it is built: an enemy is a
    // moving body that thinks every step, a coin an animation every frame, and every piece with
    // a body (spikes, pickups, signs, goal items, flags, enemies) is walked by each physics step.
    // Other pieces cost nothing a frame away from the camera, only their memory (about 1 KB
    // each): a completed grid holds at most MAX_PIECES of all kinds.
    struct PieceCap {
        std::string_view What;
        size_t Most;
        bool (*Counts)(::Level::Enums::LevelItemType);
    };
    static const std::vector<PieceCap>& PieceCaps();
    // A LevelFormatError naming the cell past a cap of PieceCaps, if any.
    static void CheckPieceCounts(const Grid& content, const std::string& source);
    // A LevelFormatError when a grid completed by ProcessContent has over MAX_PIECES pieces.
    static void CheckPieceTotal(const Grid& completed, const std::string& source);
    static constexpr size_t MAX_PIECES = 786432;
    static ::Level::LevelSettings ParseSettings(std::string_view text, const std::string& source);
    // The longest sign caption, in bytes of UTF-8; the editor's caption field takes as many.
    static constexpr size_t MAX_CAPTION_BYTES = 200;
    // Adds the underground rows, turns surface ground into grass and fills below the lowest
    // ground cell of every column. The grid must be rectangular and have a row.
    static Grid ProcessContent(Grid content);
    // One column of ProcessContent's grid, from the top: a view that shows part of a level
    // completes only the columns it shows. The column must lie in the grid.
    static std::vector<::Level::Enums::LevelItemType> ProcessColumn(const Grid& content,
                                                                    size_t column);
    // Rows ProcessContent adds below the grid.
    static constexpr size_t UNDERGROUND_ROWS = 5;
    // One item per cell, row by row, at (BlockSize * column, -BlockSize * row).
    static ::Level::LevelStructure PostprocessContent(const Grid& content);

    static std::string ContentPath(int32_t levelNumber);
    static std::string SettingsPath(int32_t levelNumber);

private:
    static constexpr std::string_view _levelContentPath = "Levels/LevelContent{0}";
    static constexpr std::string_view _levelSettingsPath = "Levels/LevelSettings{0}";
};

}  // namespace LevelLoader
