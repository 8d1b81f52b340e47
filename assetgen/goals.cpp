/*
 * Paints the goal item pictures, one 64-pixel cell each, and hands them to the sink under
 * Images/Goals/. A table pairs a name and a description with a painter; the objects are built here
 * shape by shape, while people and dogs go through small lambdas to the shared critter painters.
 * AddGoals walks the table and gives each painter a fresh canvas. Painters work from back to
 * front, so the order of their shapes decides what covers what.
 */
#include <numbers>

#include "critters.h"
#include "draw.h"
#include "families.h"
#include "land_tiles.h"
#include "palette.h"

namespace AssetGen {

namespace {

using Draw::SetColor;
using namespace Critters;
constexpr double OUTLINE = 2.5;
// The middle of the cell, 32. The other coordinates are plain pixels chosen around it, so the
// drawings fit only while CELL stays 64.
constexpr double C = CELL / 2.0;

// Stacks the burger from the bottom up, each layer overlapping the one before. The top bun comes
// after the cheese and covers its upper edge, so just the triangle's tip hangs out below the bun.
void Food(cairo_t* cr) {
    Draw::GroundShadow(cr, C, 56, 22, 3.5);
    Draw::RoundedRect(cr, 10, 41, 44, 11, 5);
    Draw::Shaded(cr, Hex(0xE9A45B), OUTLINE);
    Draw::RoundedRect(cr, 8, 34, 48, 8, 4);
    Draw::Shaded(cr, Hex(0x7A3E1E), OUTLINE);
    // Lettuce as a wavy band.
    cairo_move_to(cr, 8, 32);
    // Nine points, 6 pixels apart, alternate between y 35 and y 30: i = 0 gives (8, 35), i = 1
    // gives (14, 30) and i = 8 ends at (56, 35).
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, 8 + i * 6, i % 2 == 0 ? 35 : 30);
    cairo_line_to(cr, 56, 33);
    cairo_close_path(cr);
    Draw::Flat(cr, Palette::GREEN, 2.0);
    const double cheese[] = {14, 30, 50, 30, 44, 37};
    Draw::Polygon(cr, cheese, 3);
    Draw::Flat(cr, Palette::GOLD, 2.0);
    // With y growing downwards, the arc from pi to 2 pi runs over the top. Closing the path adds
    // the flat underside at y 31.
    cairo_arc(cr, C, 31, 23, std::numbers::pi, 2 * std::numbers::pi);
    cairo_close_path(cr);
    Draw::Shaded(cr, Hex(0xF2B46A), OUTLINE);
    for (int i = 0; i < 5; ++i) {
        Draw::Ellipse(cr, 20 + i * 6, 17 + (i % 2) * 4, 1.6, 1.0);
        SetColor(cr, Palette::CREAM);
        cairo_fill(cr);
    }
    Draw::Shine(cr, 24, 15, 7, 3, 0.45);
}

void MoneyBag(cairo_t* cr) {
    Draw::GroundShadow(cr, C, 58, 20, 3.5);
    cairo_move_to(cr, 24, 18);
    // The two curves mirror each other about x = 32 (control points at 4 and 60, then 6 and 58),
    // so a change to one side needs the same change on the other.
    cairo_curve_to(cr, 4, 30, 6, 58, C, 57);
    cairo_curve_to(cr, 58, 58, 60, 30, 40, 18);
    cairo_close_path(cr);
    Draw::Shaded(cr, Hex(0x8BC56A), OUTLINE);
    const double top[] = {22, 6, 32, 11, 42, 6, 40, 18, 24, 18};
    Draw::Polygon(cr, top, 5);
    Draw::Shaded(cr, Hex(0x8BC56A), OUTLINE);
    // The gold band spans y 15 to 21 and hides the seam at y 18, where the body and the gathered
    // top meet. It has to come after both.
    Draw::RoundedRect(cr, 21, 15, 22, 6, 3);
    Draw::Shaded(cr, Palette::GOLD, 2.0);
    Draw::Text(cr, "$", C, 50, 24, Palette::GOLD, 1.6);
    Draw::Shine(cr, 20, 30, 4, 7, 0.35);
}

void Page(cairo_t* cr) {
    Draw::GroundShadow(cr, C, 58, 18, 3);
    const double sheet[] = {14, 6, 40, 6, 50, 16, 50, 56, 14, 56};
    Draw::Polygon(cr, sheet, 5);
    Draw::Shaded(cr, Palette::CREAM, OUTLINE);
    // The sheet's outline cuts off its top right corner between (40, 6) and (50, 16). This
    // triangle lies just inside that cut and reads as the folded-over paper.
    const double fold[] = {40, 6, 40, 16, 50, 16};
    Draw::Polygon(cr, fold, 3);
    Draw::Flat(cr, Hex(0xE6D3AE), 2.0);
    // The five lines, at y 24 to 50, gather in one path and are painted by the single stroke after
    // the loop. The last one stops at x 34 to look like the end of a paragraph.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 20, 24 + i * 6.5);
        cairo_line_to(cr, i == 4 ? 34 : 44, 24 + i * 6.5);
    }
    SetColor(cr, Hex(0x8E8AB8));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    Draw::Ellipse(cr, 24, 14, 4, 4);
    Draw::Flat(cr, Palette::RED, 1.6);
}

void Map(cairo_t* cr) {
    Draw::GroundShadow(cr, C, 58, 24, 3);
    // Neighbouring panels share an edge, such as (24, 8) to (24, 52), and their tops rise and fall
    // in turn. With the darker middle shade this looks like a sheet folded in three.
    const double panels[][8] = {{6, 12, 24, 8, 24, 52, 6, 56},
                                {24, 8, 40, 12, 40, 56, 24, 52},
                                {40, 12, 58, 8, 58, 52, 40, 56}};
    const Color shades[] = {Hex(0xF6E3B0), Hex(0xE9D094), Hex(0xF6E3B0)};
    for (int i = 0; i < 3; ++i) {
        Draw::Polygon(cr, panels[i], 4);
        Draw::Flat(cr, shades[i], OUTLINE);
    }
    Draw::Ellipse(cr, 17, 24, 6, 5);
    SetColor(cr, Hex(0x7CC46A, 0.8));
    cairo_fill(cr);
    cairo_move_to(cr, 12, 44);
    cairo_curve_to(cr, 24, 30, 32, 50, 44, 30);
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 2.0);
    const double dash[] = {3.0, 3.0};
    cairo_set_dash(cr, dash, 2, 0.0);
    cairo_stroke(cr);
    // The dash pattern stays in the cairo state after the stroke, so it is cleared here; otherwise
    // the red cross below would come out dashed too.
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_move_to(cr, 44, 24);
    cairo_line_to(cr, 52, 32);
    cairo_move_to(cr, 52, 24);
    cairo_line_to(cr, 44, 32);
    SetColor(cr, Palette::RED);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// Kind becomes the last part of the picture's path, so it has to be unique in the table. Paint is
// a plain function pointer, which means a lambda used for it can't capture anything.
struct GoalIcon {
    const char* Kind;
    const char* Description;
    void (*Paint)(cairo_t*);
};

const GoalIcon ICONS[] = {
    {"Food", "goal item: a burger", Food},
    {"Citizen", "goal item: a waving citizen",
     [](cairo_t* cr) {
         PaintPerson(cr, C, 30, {Palette::SKIN, Hex(0x6B3F22), Palette::BLUE, false});
     }},
    {"MoneyBag", "goal item: a bag of money", MoneyBag},
    {"Page", "goal item: a lost page", Page},
    {"Citizen2", "goal item: a second citizen",
     [](cairo_t* cr) {
         PaintPerson(cr, C, 30, {Hex(0xE8B48A), Hex(0xF08A24), Palette::PURPLE, true});
     }},
    {"CriminalDog", "goal item: a masked criminal dog",
     [](cairo_t* cr) {
         PaintDog(cr, C, 34, {Hex(0x9AA0A8), Hex(0x6E737C), DogExtra::Mask, true, false, 1.1});
     }},
    {"CuteDog", "goal item: a cute puppy",
     [](cairo_t* cr) {
         PaintDog(cr, C, 32, {Hex(0xF2D3A2), Hex(0xB9834F), DogExtra::None, false, true, 1.15});
     }},
    {"Map", "goal item: a treasure map", Map},
    {"MinionDog", "goal item: a small minion dog with a spiked collar",
     [](cairo_t* cr) {
         PaintDog(cr, C, 30, {Hex(0xC07A45), Hex(0x8A5230), DogExtra::Collar, true, false, 0.9});
     }},
    {"BossDog", "goal item: the crowned boss dog",
     [](cairo_t* cr) {
         PaintDog(cr, C, 38, {Hex(0x4A4458), Hex(0x2E2A3A), DogExtra::Crown, true, false, 1.15});
     }},
};

}  // namespace

void AddGoals(AssetSink& sink) {
    for (const GoalIcon& icon : ICONS) {
        Canvas canvas(CELL, CELL);
        icon.Paint(canvas.Cr());
        // The canvas is moved into the sink, so painting must be finished by now, and the next
        // icon needs a canvas of its own.
        sink.AddPicture(std::string("Images/Goals/") + icon.Kind, std::move(canvas),
                        icon.Description);
    }
}

}  // namespace AssetGen
