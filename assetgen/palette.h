#pragma once

#include "color.h"

// Colours shared by every picture, so that characters, pieces and interface read as one game.
namespace AssetGen::Palette {

// Every outline uses the same warm dark ink.
inline constexpr Color INK = Hex(0x2B1D2E);
inline constexpr Color WHITE = Hex(0xFFFFFF);
inline constexpr Color CREAM = Hex(0xFFF4DC);
inline constexpr Color SHADOW = Hex(0x1A1020, 0.25);

inline constexpr Color FACE_YELLOW = Hex(0xFFD23F);
inline constexpr Color FEET_ORANGE = Hex(0xF08A24);
inline constexpr Color SKIN = Hex(0xFFD2A6);
inline constexpr Color BLUSH = Hex(0xFF8C8C, 0.55);

inline constexpr Color GOLD = Hex(0xFFC83D);
inline constexpr Color GOLD_DARK = Hex(0xD98E04);
inline constexpr Color RED = Hex(0xE8484A);
inline constexpr Color BLUE = Hex(0x3F8EFC);
inline constexpr Color GREEN = Hex(0x58C24A);
inline constexpr Color GRASS = Hex(0x6CCB3E);
inline constexpr Color SOIL = Hex(0x9A6438);
inline constexpr Color WOOD = Hex(0xB47A45);
inline constexpr Color STEEL = Hex(0xBFC7D5);
inline constexpr Color PURPLE = Hex(0x8E5BD6);
inline constexpr Color TEAL = Hex(0x2EC4B6);
inline constexpr Color GREY = Hex(0x9AA0A8);

}  // namespace AssetGen::Palette
