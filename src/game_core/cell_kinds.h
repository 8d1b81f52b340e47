#pragma once
// The kinds of cell a level file holds, listed once: the number a cell holds, the kind's name,
// the builder's template that is cloned for it, the picture that shows it, and whether the
// editor's palette offers it. The file loader, the builder, the editor's palette and grid, the
// level's pieces and the goal items all read this table; tests/game_core holds every kind to
// having a piece, a picture and a palette entry. Header-only.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/lang/message.h"
#include "game_core/level_enums.h"

namespace Level {

struct CellKind {
    Enums::LevelItemType Code;
    // The member's name: goal items load their picture by it, the editor names buttons after it,
    // and verdicts name unreached places by it.
    std::string_view Name;
    // The builder's template cloned for the cell; PLAYER_PIECE for the start, where the scene
    // object named "Player" is moved instead; empty for an empty cell.
    std::string_view Piece;
    // How far down the piece is moved from the cell's centre, in cells.
    float Offset;
    // The resource path of the picture that shows the kind; STYLE_FOLDER in it stands for the
    // name of the level's style.
    std::string_view Picture;
    bool InPalette;
    // Ground under open space becomes grass when a file is loaded; a solid cell is not open space.
    bool Ground;
    bool Solid;
    // What a designer reads for the kind: the name the editor's palette shows for it, a text of
    // the catalogues (Engine::Tr(Title.data()) words it).
    std::string_view Title;
};

inline constexpr std::string_view PLAYER_PIECE = "Player";
inline constexpr std::string_view STYLE_FOLDER = "{style}";

// In the order of the editor's palette.
inline constexpr CellKind CELL_KINDS[] = {
    // clang-format off
    // code                                  name                  piece                 offset picture                               palette ground solid  title
    {Enums::LevelItemType::None,               "None",               "",                   0.0f,  "",                                    false, false, false, ""},
    {Enums::LevelItemType::Land,               "Land",               "Land",               0.0f,  "Images/LevelStyle/{style}/Land",      true,  true,  true, Engine::TrLater("Land")},
    {Enums::LevelItemType::Grass,              "Grass",              "Grass",              0.0f,  "Images/LevelStyle/{style}/Land",      true,  true,  true, Engine::TrLater("Grass")},
    {Enums::LevelItemType::CollisionlessBlock, "CollisionlessBlock", "CollisionlessBlock", 0.0f,  "Images/Pieces/Fill",                  true,  false, true, Engine::TrLater("Block to pass through")},
    {Enums::LevelItemType::Spike,              "Spike",              "Spikes",             0.0f,  "Images/Pieces/Spikes",                true,  false, true, Engine::TrLater("Spikes")},
    {Enums::LevelItemType::Enemy,              "Enemy",              "Enemy",              0.5f,  "Images/LevelStyle/{style}/WalkingEnemy", true, false, false, Engine::TrLater("Walking enemy")},
    {Enums::LevelItemType::Coin,               "Coin",               "Coin",               0.0f,  "Images/Pieces/Coin",                  true,  false, false, Engine::TrLater("Coin")},
    {Enums::LevelItemType::SuperCoin,          "SuperCoin",          "Treasure",           0.5f,  "Images/Pieces/Treasure",              true,  false, false, Engine::TrLater("Treasure")},
    {Enums::LevelItemType::ExtraLife,          "ExtraLife",          "ExtraLife",          0.0f,  "Images/Pieces/ExtraLife",             true,  false, false, Engine::TrLater("Extra life")},
    {Enums::LevelItemType::Start,              "Start",              PLAYER_PIECE,         0.0f,  "Images/Player/Idle",                  true,  false, false, Engine::TrLater("Start")},
    {Enums::LevelItemType::Finish,             "Finish",             "GoalFlag",           0.1f,  "Images/Pieces/GoalFlag",              true,  false, false, Engine::TrLater("Goal flag")},
    {Enums::LevelItemType::Table1,             "Table1",             "Sign",               0.15f, "Images/Pieces/Sign",                  true,  false, false, Engine::TrLater("Sign 1")},
    {Enums::LevelItemType::Table2,             "Table2",             "Sign",               0.15f, "Images/Pieces/Sign",                  true,  false, false, Engine::TrLater("Sign 2")},
    {Enums::LevelItemType::Food,               "Food",               "Goal",               0.0f,  "Images/Goals/Food",                   true,  false, false, Engine::TrLater("Food")},
    {Enums::LevelItemType::Citizen,            "Citizen",            "Goal",               0.0f,  "Images/Goals/Citizen",                true,  false, false, Engine::TrLater("Citizen")},
    {Enums::LevelItemType::MoneyBag,           "MoneyBag",           "Goal",               0.0f,  "Images/Goals/MoneyBag",               true,  false, false, Engine::TrLater("Money bag")},
    {Enums::LevelItemType::Page,               "Page",               "Goal",               0.0f,  "Images/Goals/Page",                   true,  false, false, Engine::TrLater("Page")},
    {Enums::LevelItemType::Citizen2,           "Citizen2",           "Goal",               0.0f,  "Images/Goals/Citizen2",               true,  false, false, Engine::TrLater("Townsperson")},
    {Enums::LevelItemType::CriminalDog,        "CriminalDog",        "Goal",               0.0f,  "Images/Goals/CriminalDog",            true,  false, false, Engine::TrLater("Criminal dog")},
    {Enums::LevelItemType::CuteDog,            "CuteDog",            "Goal",               0.0f,  "Images/Goals/CuteDog",                true,  false, false, Engine::TrLater("Cute dog")},
    {Enums::LevelItemType::Map,                "Map",                "Goal",               0.0f,  "Images/Goals/Map",                    true,  false, false, Engine::TrLater("Map")},
    {Enums::LevelItemType::MinionDog,          "MinionDog",          "Goal",               0.0f,  "Images/Goals/MinionDog",              true,  false, false, Engine::TrLater("Minion dog")},
    {Enums::LevelItemType::BossDog,            "BossDog",            "Goal",               0.0f,  "Images/Goals/BossDog",                true,  false, false, Engine::TrLater("Boss dog")},
    // clang-format on
};

namespace detail {

// Every code is below this; a code's entry is found in one step, as the loader asks per cell.
inline constexpr int32_t CELL_CODES = 256;

inline constexpr std::array<int16_t, CELL_CODES> CELL_INDEX = [] {
    std::array<int16_t, CELL_CODES> index{};
    index.fill(-1);
    for (size_t i = 0; i < std::size(CELL_KINDS); ++i) {
        index[static_cast<size_t>(CELL_KINDS[i].Code)] = static_cast<int16_t>(i);
    }
    return index;
}();

}  // namespace detail

// The kind a cell number stands for; nullptr for a number that is no kind (3, 4, 11, 210...).
inline constexpr const CellKind* FindCellKind(Enums::LevelItemType code) {
    const auto value = static_cast<int32_t>(code);
    if (value < 0 || value >= detail::CELL_CODES) return nullptr;
    const int16_t at = detail::CELL_INDEX[static_cast<size_t>(value)];
    return at < 0 ? nullptr : &CELL_KINDS[at];
}

// The entry of a member of LevelItemType; every member has one.
inline constexpr const CellKind& CellKindOf(Enums::LevelItemType member) {
    const CellKind* kind = FindCellKind(member);
    if (!kind)
        throw std::logic_error("no cell kind " + std::to_string(static_cast<int32_t>(member)));
    return *kind;
}

// The picture's resource path for a level of the given style.
inline std::string CellPicturePath(const CellKind& kind, Enums::LevelStyle style) {
    std::string path(kind.Picture);
    if (const size_t at = path.find(STYLE_FOLDER); at != std::string::npos) {
        path.replace(at, STYLE_FOLDER.size(), Enums::ToString(style));
    }
    return path;
}

}  // namespace Level

namespace Level::Enums {

// The kind's name, or the decimal value for a value without a member (it names resources).
inline std::string ToString(LevelItemType type) {
    const CellKind* kind = FindCellKind(type);
    return kind ? std::string(kind->Name) : std::to_string(static_cast<int32_t>(type));
}

}  // namespace Level::Enums
