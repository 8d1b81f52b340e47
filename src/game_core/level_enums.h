#pragma once
// The vocabulary of a level: what a grid cell can hold (game_core/cell_kinds.h lists what each
// kind is) and the visual styles. Header-only, so that every library that speaks it can include
// it without linking this one.
#include <cstdint>
#include <string>

namespace Level::Enums {

// A cell of a level file holds the member's decimal value. 200 to 209 are goal item kinds.
enum class LevelItemType : int32_t {
    None = 0,
    CollisionlessBlock = 8,
    Grass = 9,
    Land = 10,
    Spike = 2,
    Enemy = 1,
    Coin = 5,
    SuperCoin = 6,
    ExtraLife = 7,
    Table1 = 101,
    Table2 = 102,
    Start = 66,
    Finish = 88,
    Food = 200,
    Citizen = 201,
    MoneyBag = 202,
    Page = 203,
    Citizen2 = 204,
    CriminalDog = 205,
    CuteDog = 206,
    Map = 207,
    MinionDog = 208,
    BossDog = 209,
};

// The member name is the folder of the style's pictures; None in a level's settings means that
// the builder picks a style at random.
enum class LevelStyle : int32_t {
    None = 0,
    Town = 1,
    DownTown = 2,
    Park = 3,
    NigthPark = 4,
    Beach = 5,
    Cave = 6,
    Last = 7,
};

inline constexpr LevelItemType FIRST_GOAL_ITEM = LevelItemType::Food;
inline constexpr LevelItemType LAST_GOAL_ITEM = LevelItemType::BossDog;

inline constexpr bool IsGoalItem(LevelItemType type) {
    return type >= FIRST_GOAL_ITEM && type <= LAST_GOAL_ITEM;
}

// The name of a LevelItemType is in cell_kinds.h, with the rest of what a kind is.

inline std::string ToString(LevelStyle style) {
    switch (style) {
        case LevelStyle::None: return "None";
        case LevelStyle::Town: return "Town";
        case LevelStyle::DownTown: return "DownTown";
        case LevelStyle::Park: return "Park";
        case LevelStyle::NigthPark: return "NigthPark";
        case LevelStyle::Beach: return "Beach";
        case LevelStyle::Cave: return "Cave";
        case LevelStyle::Last: return "Last";
    }
    return std::to_string(static_cast<int32_t>(style));
}

}  // namespace Level::Enums
