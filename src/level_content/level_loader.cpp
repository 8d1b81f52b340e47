/*
 * Turns a level's content text and optional settings text into a list of positioned items, or
 * throws an error that names the source. Load finds the two resources by number and hands them to
 * LoadTexts, which parses the settings, parses the grid, checks the caps per kind, completes the
 * grid column by column, checks the total and lays out the cells. The order matters: the caps see
 * the cells as written, while the total must see the earth that the completion adds.
 */
#include "level_content/level_loader.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/json/json.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "game_core/cell_kinds.h"
#include "game_core/player_possibility.h"
#include "level_content/level_errors.h"

namespace LevelLoader {

using ::Level::Enums::LevelItemType;

namespace {

// The pattern must hold "{0}": without it find returns npos and replace throws std::out_of_range.
// The three characters give way to the number, so 7 yields "Levels/LevelContent7".
std::string FormatPath(std::string_view pattern, int32_t number) {
    std::string path(pattern);
    path.replace(path.find("{0}"), 3, std::to_string(number));
    return path;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(WHITE_SPACE);
    return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Some editors start a UTF-8 text with a byte-order mark; it belongs to no cell.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    return text;
}

std::string Where(const std::string& source, int line) {
    return source + ", line " + std::to_string(line);
}

// Only a cell with no characters at all means None; a cell of spaces is trimmed to nothing and
// refused as not a number. A 32-bit number passes even when FindCellKind has no kind for it, and
// the cast keeps it as it is.
LevelItemType ParseCell(std::string_view cell, const std::string& source, int line, int column) {
    if (cell.empty()) return LevelItemType::None;
    std::string_view number = TrimWhiteSpace(cell);
    // One sign at most: a plus goes only before a digit ("+-5" is no number).
    if (number.size() > 1 && number.front() == '+' && IsDigit(number[1])) number.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so "7x"
    // gives 7 with end short of the text; comparing end catches that.
    bool whole = !number.empty() && end == number.data() + number.size();
    if (error == std::errc::result_out_of_range) {
        throw ::Level::NumberFormatError(Where(source, line) + ", cell " + std::to_string(column) +
                                         ": '" + Engine::PrintableText(cell, 40) +
                                         "' is out of the 32-bit range");
    }
    if (error != std::errc() || !whole) {
        throw ::Level::NumberFormatError(Where(source, line) + ", cell " + std::to_string(column) +
                                         ": '" + Engine::PrintableText(cell, 40) +
                                         "' is not a number");
    }
    return static_cast<LevelItemType>(value);
}

std::vector<LevelItemType> ParseRow(std::string_view line, const std::string& source,
                                    int lineNumber) {
    std::vector<LevelItemType> row;
    size_t start = 0;
    for (;;) {
        size_t separator = line.find(';', start);
        // For the last cell separator is npos and the length is huge, which substr cuts to the end
        // of the line. So "1;;2" is three cells with None in the middle, and "1;" is two, the
        // second None.
        std::string_view cell = line.substr(start, separator - start);
        row.push_back(ParseCell(cell, source, lineNumber, static_cast<int>(row.size()) + 1));
        if (separator == std::string_view::npos) return row;
        start = separator + 1;
    }
}

}  // namespace

std::string LevelLoader::ContentPath(int32_t levelNumber) {
    return FormatPath(_levelContentPath, levelNumber);
}

std::string LevelLoader::SettingsPath(int32_t levelNumber) {
    return FormatPath(_levelSettingsPath, levelNumber);
}

std::optional<::Level::LevelStructure> LevelLoader::Load(int32_t levelNumber) {
    const std::string contentPath = ContentPath(levelNumber);
    std::optional<std::string> content = Engine::Resources::LoadText(contentPath);
    // Only missing content returns nothing, so a caller can tell an absent level from a broken
    // one, which throws.
    if (!content) return std::nullopt;
    const std::string settingsPath = SettingsPath(levelNumber);
    std::optional<std::string> settings = Engine::Resources::LoadText(settingsPath);
    if (!settings) {
        throw ::Level::LevelFormatError(contentPath + " has no settings: " + settingsPath +
                                        " is missing");
    }
    return LoadTexts(*content, contentPath, settings, settingsPath);
}

::Level::LevelStructure LevelLoader::LoadTexts(std::string_view contentText,
                                               const std::string& contentSource,
                                               const std::optional<std::string>& settingsText,
                                               const std::string& settingsSource) {
    // The settings are read before the content, as a level is loaded.
    std::optional<::Level::LevelSettings> settings;
    if (settingsText) settings = ParseSettings(*settingsText, settingsSource);
    Grid content = ParseContent(contentText, contentSource);
    // Runs on the grid as written: a capped piece that ProcessContent later overwrites with earth
    // still counts, and a level over a cap is refused before the completion work.
    CheckPieceCounts(content, contentSource);
    content = ProcessContent(std::move(content));
    CheckPieceTotal(content, contentSource);
    ::Level::LevelStructure level = PostprocessContent(content);
    level.levelSettings = std::move(settings);
    return level;
}

// A code with no known kind counts as passable here and as not ground in IsGround, so ground
// beneath it still becomes grass.
bool LevelLoader::IsPassable(LevelItemType item) {
    const ::Level::CellKind* kind = ::Level::FindCellKind(item);
    return !kind || !kind->Solid;
}

bool LevelLoader::IsGround(LevelItemType item) {
    const ::Level::CellKind* kind = ::Level::FindCellKind(item);
    return kind && kind->Ground;
}

Grid LevelLoader::ParseContent(std::string_view text, const std::string& source) {
    text = WithoutByteOrderMark(text);
    Grid grid;
    int firstRowLine = 0;
    int lineNumber = 0;
    size_t cells = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Empty lines are counted too, so that the number in an error is the line's place in the
        // text.
        ++lineNumber;
        // A line feed ends a line with or without the carriage return before it.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) continue;
        // Separators plus one gives the cells, "1;2;3" being three. Counting before ParseRow
        // refuses an oversized line before its row is built.
        cells += std::count(line.begin(), line.end(), ';') + 1;
        if (cells > MAX_CELLS) {
            throw ::Level::LevelFormatError(Where(source, lineNumber) +
                                            ": the level has more than " +
                                            std::to_string(MAX_CELLS) + " cells");
        }
        grid.push_back(ParseRow(line, source, lineNumber));
        if (grid.size() == 1) {
            firstRowLine = lineNumber;
        } else if (grid.back().size() != grid.front().size()) {
            throw ::Level::LevelFormatError(
                Where(source, lineNumber) + ": " + std::to_string(grid.back().size()) +
                " cells where the first row (line " + std::to_string(firstRowLine) + ") has " +
                std::to_string(grid.front().size()));
        }
    }
    if (grid.empty()) throw ::Level::LevelFormatError(source + ": the level has no rows");
    return grid;
}

// A piece can count against several caps: an enemy uses up the first and the third, a coin the
// second and the third.
const std::vector<LevelLoader::PieceCap>& LevelLoader::PieceCaps() {
    static const std::vector<PieceCap> caps = {
        {"enemies", 256, [](LevelItemType item) { return item == LevelItemType::Enemy; }},
        {"coins and flags", 4096,
         [](LevelItemType item) {
             return item == LevelItemType::Coin || item == LevelItemType::Finish;
         }},
        {"pieces with a body (spikes, pickups, signs, goal items, flags and enemies)", 16384,
         [](LevelItemType item) {
             switch (item) {
                 case LevelItemType::Enemy:
                 case LevelItemType::Spike:
                 case LevelItemType::Coin:
                 case LevelItemType::SuperCoin:
                 case LevelItemType::ExtraLife:
                 case LevelItemType::Table1:
                 case LevelItemType::Table2:
                 case LevelItemType::Finish: return true;
                 default: return ::Level::Enums::IsGoalItem(item);
             }
         }},
    };
    return caps;
}

void LevelLoader::CheckPieceCounts(const Grid& content, const std::string& source) {
    for (const PieceCap& cap : PieceCaps()) {
        size_t count = 0;
        for (size_t row = 0; row < content.size(); ++row) {
            for (size_t cell = 0; cell < content[row].size(); ++cell) {
                // The order of the two tests matters: count grows only for a kind the cap counts.
                // With 256 enemies allowed, the 257th makes the second test false and is named.
                // The row is the grid's, counted from 1, and falls behind the text's line number
                // where empty lines were dropped.
                if (!cap.Counts(content[row][cell]) || ++count <= cap.Most) continue;
                throw ::Level::LevelFormatError(source + ", row " + std::to_string(row + 1) +
                                                ", cell " + std::to_string(cell + 1) +
                                                ": more than " + std::to_string(cap.Most) + " " +
                                                std::string(cap.What) + ", the most a level holds");
            }
        }
    }
}

void LevelLoader::CheckPieceTotal(const Grid& completed, const std::string& source) {
    size_t pieces = 0;
    for (const auto& row : completed) {
        // The filled earth counts too. A one-row level of nothing but ground has six pieces a
        // column (the grass and five blocks), so it reaches MAX_PIECES at 131,072 columns.
        pieces += static_cast<size_t>(std::count_if(row.begin(), row.end(), [](LevelItemType item) {
            return item != LevelItemType::None && item != LevelItemType::Start;
        }));
    }
    if (pieces > MAX_PIECES) {
        throw ::Level::LevelFormatError(source + ": " + std::to_string(pieces) +
                                        " pieces with the ground filled below, where a level "
                                        "holds at most " +
                                        std::to_string(MAX_PIECES));
    }
}

::Level::LevelSettings LevelLoader::ParseSettings(std::string_view text,
                                                  const std::string& source) {
    ::Level::LevelSettings settings = Engine::FromJson<::Level::LevelSettings>(text, source);
    for (size_t i = 0; i < settings.TableCaptions.size(); ++i) {
        // Bytes, not characters: a letter of two bytes in UTF-8 fits 100 times, and the 101st is
        // refused.
        const size_t bytes = settings.TableCaptions[i].size();
        if (bytes > MAX_CAPTION_BYTES) {
            throw ::Level::LevelFormatError(source + ": field 'TableCaptions[" + std::to_string(i) +
                                            "]': " + std::to_string(bytes) +
                                            " bytes where a caption holds at most " +
                                            std::to_string(MAX_CAPTION_BYTES));
        }
    }
    // A goal of another kind could never be collected, so the level could never be won.
    for (size_t i = 0; i < settings.LevelGoals.size(); ++i) {
        const LevelItemType type = settings.LevelGoals[i].Type;
        if (!::Level::Enums::IsGoalItem(type)) {
            throw ::Level::LevelFormatError(
                source + ": field 'LevelGoals[" + std::to_string(i) + "].Type': " +
                std::to_string(static_cast<int32_t>(type)) + " is not a goal item (200 to 209)");
        }
    }
    return settings;
}

Grid LevelLoader::ProcessContent(Grid content) {
    if (content.empty()) throw std::invalid_argument("ProcessContent: the grid has no rows");
    const size_t width = content.front().size();
    for (const auto& row : content) {
        if (row.size() != width) throw std::invalid_argument("ProcessContent: ragged grid");
    }
    Grid done(content.size() + UNDERGROUND_ROWS, std::vector<LevelItemType>(width));
    for (size_t c = 0; c < width; ++c) {
        // Each column is worked out from the untouched content and has as many cells as done has
        // rows, so the initial values in done are all overwritten.
        const std::vector<LevelItemType> column = ProcessColumn(content, c);
        for (size_t r = 0; r < column.size(); ++r) done[r][c] = column[r];
    }
    return done;
}

// Works upward from the lowest given cell, so the first ground met is the lowest one, and the cell
// above still has its given kind when it is read. A column None, Land, Land becomes None, Grass,
// Land and five CollisionlessBlock: the lower Land has a solid cell above and stays, the upper one
// has a passable cell above.
std::vector<LevelItemType> LevelLoader::ProcessColumn(const Grid& content, size_t column) {
    if (content.empty() || column >= content.front().size()) {
        throw std::invalid_argument("ProcessColumn: no such column");
    }
    const size_t given = content.size();
    std::vector<LevelItemType> cells(given + UNDERGROUND_ROWS, LevelItemType::None);
    for (size_t r = 0; r < given; ++r) {
        if (column >= content[r].size()) throw std::invalid_argument("ProcessColumn: ragged grid");
        cells[r] = content[r][column];
    }
    bool filled = false;
    for (size_t r = given; r-- > 0;) {
        LevelItemType& cell = cells[r];
        // The top row has no cell above and counts as surface; r == 0 is tested first so that
        // cells[r - 1] is not read there.
        if (IsGround(cell) && (r == 0 || IsPassable(cells[r - 1]))) cell = LevelItemType::Grass;
        // Reads the cell after the line above may have made it Grass, so Grass must itself count
        // as ground for the fill to start below it.
        if (!filled && IsGround(cell)) {
            filled = true;
            // Overwrites whatever was given below the lowest ground as well as the five added
            // rows. A column without ground is not filled, and its added rows stay None.
            std::fill(cells.begin() + static_cast<std::ptrdiff_t>(r) + 1, cells.end(),
                      LevelItemType::CollisionlessBlock);
        }
    }
    return cells;
}

::Level::LevelStructure LevelLoader::PostprocessContent(const Grid& content) {
    constexpr float BLOCK_SIZE = ::Level::PlayerPossibility::BlockSize;
    ::Level::LevelStructure level;
    for (size_t i = 0; i < content.size(); ++i) {
        for (size_t j = 0; j < content[i].size(); ++j) {
            // Rows go down as y falls: row 2, column 3 lies at (3 * BlockSize, -2 * BlockSize).
            // Cells of kind None get an item too, so a cell's item has index row * width + column.
            Engine::Vec2 position(BLOCK_SIZE * static_cast<float>(j),
                                  -BLOCK_SIZE * static_cast<float>(i));
            level.levelItems.emplace_back(position, content[i][j]);
        }
    }
    return level;
}

}  // namespace LevelLoader
