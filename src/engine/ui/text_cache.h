#pragma once
// Rendered strings: fonts opened once per (file, pixel size, outline) and strings rasterised
// once per (text, font, pixel size, outline, line alignment), as white pictures that a quad's
// tint colours. A rendering stays cached while anything holds it, so an unchanged interface
// costs no rasterising and two widgets showing the same string share one picture.
// Works without a window. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/math.h"

namespace Engine {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

struct TextKey {
    std::string Text;   // UTF-8, "\n" breaks lines
    std::string Font;   // resource path without extension, "Fonts/Main"
    int PixelSize = 0;  // font size in output pixels
    int Outline = 0;    // outline width in output pixels, 0 for the glyphs themselves
    TextAlign Align = TextAlign::Left;
    bool operator==(const TextKey&) const = default;
};

class TextCache {
public:
    // The font of the texts that the font asked for cannot draw whole (CJK): every font falls
    // back to it, where it has every glyph of the text. Absent, nothing falls back.
    static constexpr const char* FALLBACK_FONT = "Fonts/Fallback";

    // The string's picture, white on transparent; nullptr for an empty string, a size below 1 or
    // a font that cannot be opened (one error line per font file).
    static std::shared_ptr<const Image> Render(const TextKey& key);
    // The rendered size of a string in pixels at a font's pixel size, without rasterising;
    // (0, 0) when the font cannot be opened.
    static Vec2 Measure(const std::string& text, const std::string& font, int pixelSize);
    // How many strings have been rasterised since the start of the run.
    static uint64_t RasterCount();
};

}  // namespace Engine
