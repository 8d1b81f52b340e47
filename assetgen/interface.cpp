/*
 * Builds the menu and HUD pictures and hands them to the sink. Each helper paints one picture from
 * back to front on a canvas of its own and returns it, and AddInterface moves the result into
 * AddPicture with its path and description. The buttons come from a table, so a new row there is
 * enough to produce another file. The order of the calls is also the order of these pictures in
 * the manifest.
 */
#include <numbers>

#include "draw.h"
#include "families.h"
#include "glyphs.h"
#include "land_tiles.h"
#include "palette.h"
#include "pieces.h"

namespace AssetGen {

namespace {

using Draw::SetColor;
using Glyphs::Glyph;
// The faces are centred by this size, but their radii, the glyph size and the bar size are fixed
// pixel numbers that must be changed along with it.
constexpr int BUTTON = 128;
constexpr int SLOT = 128;
constexpr int ICON = CELL;

// A round glossy button face filling a BUTTON x BUTTON picture.
void ButtonFace(cairo_t* cr, Color color) {
    // The centre is 64, so the lowest disc, 5 pixels down with radius 56, ends at 125 and stays
    // inside the picture. The darker disc sits 4 pixels below the ball and shows beneath it as the
    // button's edge.
    const double c = BUTTON / 2.0;
    Draw::Ellipse(cr, c, c + 5, 56, 56);
    SetColor(cr, Palette::INK);
    cairo_fill(cr);
    Draw::Ellipse(cr, c, c + 4, 54, 54);
    SetColor(cr, Darker(color, 0.3));
    cairo_fill(cr);
    Draw::Ball(cr, c, c, 54, 54, color, 5);
    // The gloss covers y 22 to 62 and fades to fully transparent, so it ends near the middle
    // without a visible edge.
    Draw::Ellipse(cr, c, c - 22, 36, 20);
    Draw::Gradient(cr, WithAlpha(Palette::WHITE, 0.5), WithAlpha(Palette::WHITE, 0.0));
}

// One button picture: Name becomes the file name under Images/UI/, Off adds the red bar and
// Description goes into the manifest. The pointers own nothing; the rows below use string
// literals, which last for the whole run.
struct ButtonLook {
    const char* Name;
    Glyph Symbol;
    Color Face;
    bool Off;
    const char* Description;
};

// The on and off rows of music and sound share a glyph and differ in the grey face and the bar.
const ButtonLook BUTTONS[] = {
    {"ButtonLeft", Glyph::ArrowLeft, Palette::BLUE, false, "on-screen control: run left"},
    {"ButtonRight", Glyph::ArrowRight, Palette::BLUE, false, "on-screen control: run right"},
    {"ButtonJump", Glyph::ArrowUp, Palette::GREEN, false, "on-screen control: jump"},
    {"ButtonPause", Glyph::Pause, Hex(0xFFA53D), false, "pause the game"},
    {"ButtonPlay", Glyph::Play, Palette::GREEN, false, "play / resume"},
    {"ButtonQuit", Glyph::Cross, Palette::RED, false, "quit to the title"},
    {"ButtonNext", Glyph::SkipNext, Palette::GREEN, false, "next level"},
    {"ButtonRestart", Glyph::Restart, Hex(0xFFA53D), false, "restart the level (a life spent)"},
    {"ButtonPreviousPage", Glyph::ChevronLeft, Palette::PURPLE, false, "previous page of levels"},
    {"ButtonNextPage", Glyph::ChevronRight, Palette::PURPLE, false, "next page of levels"},
    {"ButtonRate", Glyph::Star, Palette::GOLD, false, "rate the game"},
    {"ButtonEdit", Glyph::Pencil, Palette::FEET_ORANGE, false, "open the level editor"},
    {"ButtonOptions", Glyph::Gear, Palette::PURPLE, false, "open the options"},
    {"ButtonMusicOn", Glyph::Note, Palette::TEAL, false, "music is on (press to mute)"},
    {"ButtonMusicOff", Glyph::Note, Palette::GREY, true, "music is off (press to unmute)"},
    {"ButtonSoundOn", Glyph::Speaker, Palette::TEAL, false, "sound is on (press to mute)"},
    {"ButtonSoundOff", Glyph::Speaker, Palette::GREY, true, "sound is off (press to unmute)"},
};

Canvas Button(const ButtonLook& look) {
    Canvas canvas(BUTTON, BUTTON);
    cairo_t* cr = canvas.Cr();
    ButtonFace(cr, look.Face);
    Glyphs::Paint(cr, look.Symbol, BUTTON / 2.0, BUTTON / 2.0, 64);
    // Painted last so that it crosses the glyph, and sized 76 against the glyph's 64 so that it
    // spans nearly the glyph's whole box.
    if (look.Off) Glyphs::PaintOffBar(cr, BUTTON / 2.0, BUTTON / 2.0, 76);
    return canvas;
}

// A rounded board: ink edge, a wooden frame and a cream inside. Corners of `frame` + 16 pixels
// are the parts a nine-slice scaling must keep.
void Board(cairo_t* cr, double w, double h, double frame, Color rim, Color inside) {
    // The shadow ends at h - 2 and the board at h - 7, so 5 pixels of it show along the bottom.
    Draw::RoundedRect(cr, 4, 8, w - 8, h - 10, 24);
    SetColor(cr, Palette::SHADOW);
    cairo_fill(cr);
    Draw::RoundedRect(cr, 3, 3, w - 6, h - 10, 24);
    Draw::Shaded(cr, rim, 5);
    // The inside keeps the same margin left, right and top: with w = 320 and frame = 14 it runs
    // from x = 17 to 303.
    Draw::RoundedRect(cr, 3 + frame, 3 + frame, w - 6 - 2 * frame, h - 10 - 2 * frame, 14);
    Draw::Gradient(cr, Lighter(inside, 0.3), inside);
    // Gradient consumed the path, so the same rectangle is laid out again for its edge line.
    Draw::RoundedRect(cr, 3 + frame, 3 + frame, w - 6 - 2 * frame, h - 10 - 2 * frame, 14);
    SetColor(cr, Darker(rim, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

Canvas Panel(int w, int h) {
    Canvas canvas(w, h);
    // A frame of 14 plus 16 gives the 30 pixel corners that the panel descriptions in AddInterface
    // promise; change them together.
    Board(canvas.Cr(), w, h, 14, Palette::WOOD, Palette::CREAM);
    return canvas;
}

Canvas LevelSlot(bool locked) {
    Canvas canvas(SLOT, SLOT);
    cairo_t* cr = canvas.Cr();
    // The shadow lies 6 pixels below the slot's body, ending at y = 124 against 118.
    Draw::RoundedRect(cr, 8, 12, SLOT - 16, SLOT - 16, 22);
    SetColor(cr, Palette::SHADOW);
    cairo_fill(cr);
    Draw::RoundedRect(cr, 6, 6, SLOT - 12, SLOT - 16, 22);
    Draw::Shaded(cr, locked ? Hex(0x8C8A9C) : Palette::BLUE, 5);
    Draw::RoundedRect(cr, 16, 12, SLOT - 32, 30, 14);
    Draw::Gradient(cr, WithAlpha(Palette::WHITE, 0.45), WithAlpha(Palette::WHITE, 0.0));
    // The level number is written over the middle of an open slot; there is no star rating.
    if (locked) Glyphs::PaintPadlock(cr, SLOT / 2.0, SLOT / 2.0, 64);
    return canvas;
}

// The mark of a finished level, over its slot's top-right corner: a gold star.
Canvas FinishedMark() {
    Canvas canvas(ICON, ICON);
    cairo_t* cr = canvas.Cr();
    // Both radii are shares of ICON, so the star follows the icon size, while its 2 pixel drop and
    // 4 pixel outline stay fixed.
    Draw::Star(cr, ICON / 2.0, ICON / 2.0 + 2, ICON * 0.46, ICON * 0.2, 5);
    Draw::Shaded(cr, Palette::GOLD, 4);
    return canvas;
}

Canvas Logo() {
    Canvas canvas(768, 256);
    cairo_t* cr = canvas.Cr();
    constexpr double SIZE = 124;
    constexpr double BASELINE = 178;
    // Letters hop along a wave, each in its own colour of the game's palette.
    const char* letters[] = {"S", "K", "I", "P", "M", "O", "O", "R"};
    // One colour for each letter; the loop below indexes both arrays up to 7.
    const Color colors[] = {Palette::RED,  Hex(0xFFA53D), Palette::GOLD,   Palette::GREEN,
                            Palette::TEAL, Palette::BLUE, Palette::PURPLE, Hex(0xFF6FA8)};
    // The advances measured with this font place the letters that Draw::Text draws, so face and
    // weight must match the ones used there.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, SIZE);
    cairo_text_extents_t whole;
    cairo_text_extents(cr, "SKIPMOOR", &whole);
    // All the shadows are drawn in a first pass, so none falls on a neighbouring letter. Each pass
    // starts again from the left edge that centres the word on x = 384, half the width.
    for (bool shadow : {true, false}) {
        double x = 384 - whole.x_advance / 2.0;
        for (int i = 0; i < 8; ++i) {
            cairo_text_extents_t extents;
            // Set again for each letter, so that the measured size does not depend on what
            // Draw::Text leaves in the context.
            cairo_set_font_size(cr, SIZE);
            cairo_text_extents(cr, letters[i], &extents);
            // x is the left edge of the letter's advance, while Draw::Text wants the middle.
            const double cx = x + extents.x_advance / 2.0;
            // Letters at even positions sit at 184 and those at odd positions at 172, since y
            // grows downward.
            const double baseline = BASELINE + (i % 2 == 0 ? 6.0 : -6.0);
            if (shadow) {
                Draw::Text(cr, letters[i], cx + 5, baseline + 9, SIZE, Palette::SHADOW, 7,
                           Palette::SHADOW);
            } else {
                Draw::Text(cr, letters[i], cx, baseline, SIZE, colors[i], 7);
                Draw::Shine(cr, cx - extents.x_advance * 0.1, baseline - SIZE * 0.58,
                            extents.x_advance * 0.16, 6, 0.45);
            }
            x += extents.x_advance;
        }
    }
    // Each row is centre x, centre y and outer radius; the inner radius follows from it, 16 giving
    // 5.6.
    const double sparkles[][3] = {{40, 50, 16}, {724, 60, 20}, {700, 214, 12}, {70, 212, 10}};
    for (const auto& s : sparkles) {
        Draw::Star(cr, s[0], s[1], s[2], s[2] * 0.35, 4);
        Draw::Flat(cr, Palette::GOLD, 2.5);
    }
    return canvas;
}

// Calls the painter once, before returning, so a lambda passed here need not outlive the call.
Canvas Icon(const std::function<void(cairo_t*)>& paint) {
    Canvas canvas(ICON, ICON);
    paint(canvas.Cr());
    return canvas;
}

}  // namespace

void AddInterface(AssetSink& sink) {
    // Every call here keeps the default single frame and centre pivot, so these pictures get no
    // JSON sidecar.
    sink.AddPicture("Images/UI/Panel", Panel(320, 240),
                    "menu panel; nine-slice with 30 pixel corners");
    sink.AddPicture("Images/UI/HintPanel", Panel(512, 128),
                    "message box for signs; nine-slice with 30 pixel corners");
    for (const ButtonLook& look : BUTTONS) {
        // The path has no extension because AddPicture appends it: ButtonLeft ends up as
        // Images/UI/ButtonLeft.png.
        sink.AddPicture(std::string("Images/UI/") + look.Name, Button(look), look.Description);
    }
    sink.AddPicture("Images/UI/LevelSlot", LevelSlot(false),
                    "unlocked level slot; the number is written over its middle");
    sink.AddPicture("Images/UI/LevelSlotLocked", LevelSlot(true), "locked level slot");
    sink.AddPicture("Images/UI/LevelFinished", FinishedMark(),
                    "mark of a finished level on its slot");
    sink.AddPicture("Images/UI/Logo", Logo(), "title logo");
    sink.AddPicture("Images/UI/IconLives",
                    Icon([](cairo_t* cr) { PaintHeart(cr, ICON / 2.0, ICON / 2.0 + 1, 1.2); }),
                    "HUD icon: lives");
    sink.AddPicture("Images/UI/IconCoins", DrawCoinIcon(ICON), "HUD icon: coins and score");
    // Uses the same glyph painter as the buttons, at 56 pixels and without a face behind it.
    sink.AddPicture("Images/UI/IconTime", Icon([](cairo_t* cr) {
                        Glyphs::Paint(cr, Glyph::Clock, ICON / 2.0, ICON / 2.0, 56);
                    }),
                    "HUD icon: time left");
    sink.AddPicture("Images/UI/IconTreasures", DrawTreasureIcon(), "HUD icon: treasures");
}

}  // namespace AssetGen
