#pragma once

#include <array>
#include <string>

#include "color.h"

namespace AssetGen {

// The ground pattern of a style's Land tile.
enum class LandPattern { Pebbles, Cobbles, Slabs, Soil, Sand, Rock };

// What the walking enemy wears in a style.
enum class Headwear { None, Cap, Shades, Leaf, Nightcap, SunHat, MinerHelmet };

// The look of one visual style: its folder name and palette.
struct StyleLook {
    std::string Name;  // folder name below Images/LevelStyle/
    Color SkyTop;
    Color SkyBottom;
    Color Far;   // distant scenery
    Color Mid;   // middle scenery
    Color Near;  // scenery closest to the level
    Color Accent;
    Color Ground;
    Color GroundDark;
    Color GroundLight;
    LandPattern Land;
    Color EnemyTint;  // the yellow face, tinted towards the style
    Headwear Hat;
};

inline constexpr int STYLE_COUNT = 7;

// The styles in the game's order: None, Town, DownTown, Park, NigthPark, Beach, Cave.
const std::array<StyleLook, STYLE_COUNT>& Styles();

}  // namespace AssetGen
