/*
 * Holds the fixed table of colours, ground patterns and headwear for the visual styles, and hands
 * it out by constant reference.
 */
#include "styles.h"

#include "palette.h"

namespace AssetGen {

// The table is built on the first call and the same object is returned afterwards, so references
// to it stay valid. Both enums are opened in this scope, so they must not share an enumerator
// name.
const std::array<StyleLook, STYLE_COUNT>& Styles() {
    using enum LandPattern;
    using enum Headwear;
    // Rows are filled by position in StyleLook's field order, so two swapped colours still
    // compile. Row order is what an index into the array means, and a row beyond STYLE_COUNT fails
    // to compile.
    static const std::array<StyleLook, STYLE_COUNT> styles{{
        {"None", Hex(0x8FD3FF), Hex(0xE4F6FF), Hex(0xC6E6F2), Hex(0xA8D8C0), Hex(0x86C79A),
         Hex(0xFFFFFF), Hex(0x8C7B6B), Hex(0x6C5D50), Hex(0xAC9C8A), Pebbles, Palette::FACE_YELLOW,
         None},
        {"Town", Hex(0x7CC8FF), Hex(0xD9F1FF), Hex(0xB9DDEB), Hex(0x9FD39A), Hex(0x7DBE6E),
         Hex(0xE86A4F), Hex(0xB06A4C), Hex(0x8A4E38), Hex(0xD08C6A), Cobbles, Hex(0xFFD23F), Cap},
        {"DownTown", Hex(0x3B3A78), Hex(0xFF9E6B), Hex(0x6E5A9A), Hex(0x4A3F72), Hex(0x2F2A52),
         Hex(0xFFE08A), Hex(0x7D8593), Hex(0x5E6573), Hex(0xA2AAB6), Slabs, Hex(0xFFC93A), Shades},
        {"Park", Hex(0x6EC6FF), Hex(0xE9FAD7), Hex(0xB7E2A8), Hex(0x7CC46A), Hex(0x4E9F48),
         Hex(0xFF7FA8), Hex(0x8D5A32), Hex(0x6B4124), Hex(0xB07A4A), Soil, Hex(0xFFD84A), Leaf},
        {"NigthPark", Hex(0x0E1640), Hex(0x2F3F84), Hex(0x283A6E), Hex(0x1C2B55), Hex(0x13203F),
         Hex(0xFFF1A8), Hex(0x6A7F4E), Hex(0x4A5C36), Hex(0x8CA06C), Soil, Hex(0xE8C95A), Nightcap},
        {"Beach", Hex(0x3FB8F5), Hex(0xCFF2FF), Hex(0x7FD6E8), Hex(0x2EA3C9), Hex(0xF4D28C),
         Hex(0xFFB23F), Hex(0xF0C978), Hex(0xD6A85A), Hex(0xFFE3A6), Sand, Hex(0xFFD23F), SunHat},
        {"Cave", Hex(0x1B1326), Hex(0x3D2A4E), Hex(0x3E2E52), Hex(0x35264A), Hex(0x241934),
         Hex(0x5CF2E0), Hex(0x7A6458), Hex(0x5A463D), Hex(0x9A8274), Rock, Hex(0xF2C94C),
         MinerHelmet},
    }};
    return styles;
}

}  // namespace AssetGen
