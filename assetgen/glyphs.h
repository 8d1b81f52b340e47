#pragma once

#include <cairo.h>

// White symbols with the ink outline, drawn on buttons and icons.
namespace AssetGen::Glyphs {

enum class Glyph {
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    Pause,
    Play,
    Cross,
    SkipNext,
    ChevronLeft,
    ChevronRight,
    Star,
    Note,
    Speaker,
    Clock,
    Pencil,
    Gear,
    Restart,
};

// Draws `glyph` centred on (cx, cy), `size` pixels across.
void Paint(cairo_t* cr, Glyph glyph, double cx, double cy, double size);

// A red bar across a glyph of `size`, marking it switched off.
void PaintOffBar(cairo_t* cr, double cx, double cy, double size);

// A closed padlock centred on (cx, cy), `size` pixels across.
void PaintPadlock(cairo_t* cr, double cx, double cy, double size);

}  // namespace AssetGen::Glyphs
