#pragma once
// The records that carry a level: its cells, its goals and its settings. Header-only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game_core/level_enums.h"

namespace Level {

// One placed cell: the world position of its centre and what it holds.
struct LevelItem {
    LevelItem(Engine::Vec2 position, Enums::LevelItemType type) : Position(position), Type(type) {}

    Engine::Vec2 Position;
    Enums::LevelItemType Type;
};

// How many items of one goal kind (200 to 209) must be collected.
struct LevelGoal {
    LevelGoal() = default;
    LevelGoal(Enums::LevelItemType type, int32_t count) : Type(type), Count(count) {}

    Enums::LevelItemType Type = Enums::LevelItemType::None;
    int32_t Count = 0;

    template <class F>
    void Fields(F& f) {
        f("Type", Type);
        f("Count", Count);
    }
};

// The settings of one level, read from its JSON settings text by field name.
struct LevelSettings {
    LevelSettings() = default;

    Enums::LevelStyle LevelStyle = Enums::LevelStyle::None;
    // Entry 0 is shown by Table1 signs, entry 1 by Table2 signs.
    std::vector<std::string> TableCaptions;
    std::vector<LevelGoal> LevelGoals;

    template <class F>
    void Fields(F& f) {
        f("LevelStyle", LevelStyle);
        f("TableCaptions", TableCaptions);
        f("LevelGoals", LevelGoals);
    }
};

// A loaded level: every cell row by row from the top, each row from left to right.
struct LevelStructure {
    std::vector<LevelItem> levelItems;
    std::optional<LevelSettings> levelSettings;
};

}  // namespace Level
