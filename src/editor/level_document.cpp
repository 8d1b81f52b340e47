/*
 * Holds one level's grid and settings and applies the editor's changes so that the two keep
 * agreeing. Set, Fill and Resize alter the cells, bring the tally of cells per kind up to date and
 * then lower or drop goals that ask for more than the tally holds, so the tally has to be right
 * before the goals are trimmed. SetGoal limits a new count by the same tally. Sizes asked for are
 * clamped, while a ready-made grid beyond the limits is refused with an exception.
 */
#include "editor/level_document.h"

#include <algorithm>
#include <stdexcept>

#include "game_core/cell_kinds.h"
#include "level_content/level_loader.h"

namespace Skipmoor::Editor {

namespace {

// The low limit wins when the two cross, so a size never falls under MIN_SIZE even if the other
// side leaves less room than that.
int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return std::max(low, std::min(value, high));
}

// The most of one side that the other side leaves within the reader's cap on cells.
int32_t MostBeside(int32_t other, int32_t most) {
    // The division rounds down, so both sides together stay within the cap: under a cap of 1000,
    // 300 on one side leaves 3 on the other, since 4 would make 1200. An other of 0 counts as 1 to
    // avoid dividing by zero.
    const auto cap = static_cast<int64_t>(::LevelLoader::LevelLoader::MAX_CELLS);
    return static_cast<int32_t>(std::min<int64_t>(most, cap / std::max(other, 1)));
}

}  // namespace

const std::vector<LevelItemType>& PaletteKinds() {
    static const std::vector<LevelItemType> kinds = [] {
        std::vector<LevelItemType> offered;
        for (const ::Level::CellKind& kind : ::Level::CELL_KINDS) {
            if (kind.InPalette) offered.push_back(kind.Code);
        }
        return offered;
    }();
    return kinds;
}

// Rows are settled first and columns get what the cell cap leaves beside them, which is why the
// clamped row count is worked out again inside the column limit.
LevelDocument::LevelDocument(int32_t rows, int32_t columns)
    : _grid(static_cast<size_t>(Clamp(rows, MIN_SIZE, MAX_ROWS)),
            std::vector<LevelItemType>(
                static_cast<size_t>(Clamp(
                    columns, MIN_SIZE, MostBeside(Clamp(rows, MIN_SIZE, MAX_ROWS), MAX_COLUMNS))),
                LevelItemType::None)) {
    CountCells();
}

LevelDocument::LevelDocument(std::vector<std::vector<LevelItemType>> grid,
                             ::Level::LevelSettings settings)
    : _grid(std::move(grid)), _settings(std::move(settings)) {
    if (_grid.empty() || _grid.front().empty()) {
        throw std::invalid_argument("a level needs at least one cell");
    }
    // The sides are tested before the product, which therefore multiplies at most 256 by 4096 and
    // cannot overflow.
    if (_grid.size() > static_cast<size_t>(MAX_ROWS) ||
        _grid.front().size() > static_cast<size_t>(MAX_COLUMNS) ||
        _grid.size() * _grid.front().size() > ::LevelLoader::LevelLoader::MAX_CELLS) {
        throw std::invalid_argument(
            "the editor holds levels of at most " + std::to_string(MAX_ROWS) + " rows, " +
            std::to_string(MAX_COLUMNS) + " columns and " +
            std::to_string(::LevelLoader::LevelLoader::MAX_CELLS) + " cells");
    }
    for (const auto& row : _grid) {
        if (row.size() != _grid.front().size()) throw std::invalid_argument("ragged grid");
    }
    CountCells();
}

void LevelDocument::CountCells() {
    _counts.clear();
    for (const auto& row : _grid) {
        for (LevelItemType kind : row) ++_counts[kind];
    }
}

void LevelDocument::Recount(LevelItemType from, LevelItemType to) {
    if (from == to) return;
    // The kind being replaced must already be in the tally, or its count would go below zero. An
    // entry that reaches zero is erased, leaving only kinds the grid still holds.
    if (--_counts[from] == 0) _counts.erase(from);
    ++_counts[to];
}

bool LevelDocument::Contains(Cell cell) const {
    return cell.Row >= 0 && cell.Row < Rows() && cell.Column >= 0 && cell.Column < Columns();
}

LevelItemType LevelDocument::At(Cell cell) const {
    if (!Contains(cell)) return LevelItemType::None;
    return _grid[static_cast<size_t>(cell.Row)][static_cast<size_t>(cell.Column)];
}

bool LevelDocument::Set(Cell cell, LevelItemType kind) {
    if (!Contains(cell) || At(cell) == kind) return false;
    auto& held = _grid[static_cast<size_t>(cell.Row)][static_cast<size_t>(cell.Column)];
    // held refers to the cell itself, so the old kind has to be tallied before the assignment
    // overwrites it.
    Recount(held, kind);
    held = kind;
    TrimGoals();
    return true;
}

bool LevelDocument::Fill(Cell from, Cell to, LevelItemType kind) {
    // The corners may come in either order: rows 5 and 2 give top 2 and bottom 5, and in a level
    // of 8 rows a corner at row 12 stops at row 7.
    const int32_t top = Clamp(std::min(from.Row, to.Row), 0, Rows() - 1);
    const int32_t bottom = Clamp(std::max(from.Row, to.Row), 0, Rows() - 1);
    const int32_t left = Clamp(std::min(from.Column, to.Column), 0, Columns() - 1);
    const int32_t right = Clamp(std::max(from.Column, to.Column), 0, Columns() - 1);
    bool changed = false;
    for (int32_t r = top; r <= bottom; ++r) {
        for (int32_t c = left; c <= right; ++c) {
            auto& cell = _grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
            changed = changed || cell != kind;
            Recount(cell, kind);
            cell = kind;
        }
    }
    if (changed) TrimGoals();
    return changed;
}

bool LevelDocument::Resize(Edge edge, int32_t count) {
    const bool rows = edge == Edge::Top || edge == Edge::Bottom;
    const int32_t size = rows ? Rows() : Columns();
    const int32_t most = rows ? MostBeside(Columns(), MAX_ROWS) : MostBeside(Rows(), MAX_COLUMNS);
    // A request past a limit is carried out as far as it goes: taking 5 rows from a level of 3
    // gives a target of 1 and removes 2. At the limit target equals size and nothing is touched.
    const int32_t target = Clamp(size + count, MIN_SIZE, most);
    if (target == size) return false;
    const size_t columns = static_cast<size_t>(Columns());
    const std::vector<LevelItemType> emptyRow(columns, LevelItemType::None);
    if (target > size) {
        const size_t added = static_cast<size_t>(target - size);
        if (edge == Edge::Top) _grid.insert(_grid.begin(), added, emptyRow);
        if (edge == Edge::Bottom) _grid.insert(_grid.end(), added, emptyRow);
        for (auto& row : _grid) {
            if (edge == Edge::Left) row.insert(row.begin(), added, LevelItemType::None);
            if (edge == Edge::Right) row.insert(row.end(), added, LevelItemType::None);
        }
    } else {
        // target is at least 1, so removed is less than size and the grid keeps a first row for
        // Columns() to read.
        const auto removed = static_cast<std::ptrdiff_t>(size - target);
        if (edge == Edge::Top) _grid.erase(_grid.begin(), _grid.begin() + removed);
        if (edge == Edge::Bottom) _grid.erase(_grid.end() - removed, _grid.end());
        for (auto& row : _grid) {
            if (edge == Edge::Left) row.erase(row.begin(), row.begin() + removed);
            if (edge == Edge::Right) row.erase(row.end() - removed, row.end());
        }
    }
    CountCells();
    TrimGoals();
    return true;
}

void LevelDocument::SetStyle(::Level::Enums::LevelStyle style) {
    const auto value = static_cast<int32_t>(style);
    if (value < 0 || value >= static_cast<int32_t>(::Level::Enums::LevelStyle::Last)) {
        throw std::invalid_argument("no level style " + std::to_string(value));
    }
    _settings.LevelStyle = style;
}

void LevelDocument::SetCaption(size_t index, std::string text) {
    if (index > 1) throw std::invalid_argument("signs have captions 0 and 1 only");
    if (_settings.TableCaptions.size() <= index) _settings.TableCaptions.resize(index + 1);
    _settings.TableCaptions[index] = std::move(text);
}

const std::string& LevelDocument::Caption(size_t index) const {
    // A static empty text gives the returned reference something that outlives the call.
    static const std::string none;
    return index < _settings.TableCaptions.size() ? _settings.TableCaptions[index] : none;
}

int32_t LevelDocument::CountOf(LevelItemType kind) const {
    const auto found = _counts.find(kind);
    return found == _counts.end() ? 0 : found->second;
}

std::vector<LevelItemType> LevelDocument::PlacedGoalKinds() const {
    std::vector<LevelItemType> kinds;
    for (LevelItemType kind : PaletteKinds()) {
        if (::Level::Enums::IsGoalItem(kind) && CountOf(kind) > 0) kinds.push_back(kind);
    }
    return kinds;
}

int32_t LevelDocument::GoalCount(LevelItemType kind) const {
    for (const ::Level::LevelGoal& goal : _settings.LevelGoals) {
        if (goal.Type == kind) return goal.Count;
    }
    return 0;
}

void LevelDocument::SetGoal(LevelItemType kind, int32_t count) {
    if (!::Level::Enums::IsGoalItem(kind)) {
        throw std::invalid_argument(::Level::Enums::ToString(kind) + " is not a goal item");
    }
    auto& goals = _settings.LevelGoals;
    auto goal = std::find_if(goals.begin(), goals.end(),
                             [kind](const ::Level::LevelGoal& g) { return g.Type == kind; });
    // With 4 placed, 9 becomes 4 and -1 becomes 0. With none placed every count becomes 0, so the
    // goal is removed or never added.
    count = Clamp(count, 0, CountOf(kind));
    if (count == 0) {
        if (goal != goals.end()) goals.erase(goal);
    } else if (goal == goals.end()) {
        goals.emplace_back(kind, count);
    } else {
        goal->Count = count;
    }
}

void LevelDocument::TrimGoals() {
    auto& goals = _settings.LevelGoals;
    // With 1 and 0 items left, goals of 3 and 2 become 1 and 0, and the second is then erased.
    for (auto& goal : goals) goal.Count = std::min(goal.Count, CountOf(goal.Type));
    std::erase_if(goals, [](const ::Level::LevelGoal& g) { return g.Count <= 0; });
}

bool LevelDocument::operator==(const LevelDocument& other) const {
    const auto& a = _settings;
    const auto& b = other._settings;
    if (_grid != other._grid || a.LevelStyle != b.LevelStyle ||
        a.TableCaptions != b.TableCaptions || a.LevelGoals.size() != b.LevelGoals.size()) {
        return false;
    }
    // Goals are compared by position, so the same goals in another order make the levels differ.
    // The sizes were matched above, which keeps the index in range for both.
    for (size_t i = 0; i < a.LevelGoals.size(); ++i) {
        if (a.LevelGoals[i].Type != b.LevelGoals[i].Type ||
            a.LevelGoals[i].Count != b.LevelGoals[i].Count) {
            return false;
        }
    }
    return true;
}

}  // namespace Skipmoor::Editor
