/*
 * Draws the player's animation strips and the program's icon with cairo. Each animation is a
 * function that turns a frame number into a Pose, and PaintPlayer turns that Pose into a picture,
 * part by part. AddPlayer walks the table of animations and stores one strip for each, while
 * AddIcons stores the icon at several sizes. Both use the same Head, so a change to the face shows
 * in the sprites and in the icon.
 */
#include <cmath>
#include <numbers>

#include "draw.h"
#include "families.h"
#include "land_tiles.h"
#include "palette.h"

// The player character, Skip: a kid in a blue hoodie and a red scarf, facing right. Every frame
// is 64 x 80 pixels with the feet on the bottom row.
namespace AssetGen {

namespace {

using Draw::SetColor;
constexpr int FRAME_W = CELL;
constexpr int FRAME_H = 80;
constexpr double OUTLINE = 2.5;
constexpr double TAU = 2.0 * std::numbers::pi;
constexpr Color HOODIE = Hex(0x3F8EFC);
constexpr Color PANTS = Hex(0x3B3F6B);
constexpr Color SHOES = Hex(0xE8484A);
constexpr Color HAIR = Hex(0x8A4B24);
constexpr Color SCARF = Hex(0xE8484A);

struct Point {
    double X;
    double Y;
};

// Bob and Lean act on the body, head and scarf. Feet and hands are absolute frame positions with Y
// growing downwards, so a pose that lifts the body must also move the hands if they are to follow.
struct Pose {
    double Bob = 0.0;   // body lift, pixels up
    double Lean = 0.0;  // head ahead of the hips, pixels
    Point BackFoot{27, 75};
    Point FrontFoot{37, 75};
    Point BackHand{25, 56};
    Point FrontHand{39, 56};
    double Breath = 0.0;  // chest swell, pixels
    double Wind = 0.0;    // 0: the scarf's end hangs down, 1: it flies straight back
    bool Surprised = false;
};

void Leg(cairo_t* cr, Point hip, Point foot) {
    // The knee bends forwards, more the closer the foot is drawn to the hip.
    const double dx = foot.X - hip.X;
    const double dy = foot.Y - hip.Y;
    const double length = std::hypot(dx, dy);
    // Only a leg shorter than 12.5 pixels bends. In Jump the front hip is at (35, 58) and the foot
    // at (42, 63), about 8.6 apart, so the knee moves about 4.7 pixels to the right.
    const double bend = std::max(0.0, 12.5 - length) * 1.2;
    const double knee[] = {hip.X, hip.Y, hip.X + dx / 2 + bend, hip.Y + dy / 2, foot.X, foot.Y};
    Draw::Limb(cr, knee, 3, 7, PANTS, 2.0);
    Draw::RoundedRect(cr, foot.X - 5, foot.Y - 4, 13, 7, 3.5);
    Draw::Shaded(cr, SHOES, 2.0);
    cairo_rectangle(cr, foot.X - 4, foot.Y + 0.5, 11, 1.6);
    SetColor(cr, Palette::WHITE);
    cairo_fill(cr);
}

void Arm(cairo_t* cr, Point shoulder, Point hand) {
    const double arm[] = {shoulder.X, shoulder.Y, hand.X, hand.Y};
    Draw::Limb(cr, arm, 2, 7, Darker(HOODIE, 0.06), 2.0);
    Draw::Ball(cr, hand.X, hand.Y, 3.8, 3.8, Palette::SKIN, 2.0);
}

void Head(cairo_t* cr, double cx, double cy, bool surprised) {
    Draw::Ball(cr, cx, cy, 15, 14.5, Palette::SKIN, OUTLINE);
    // Hair swept back with a tuft on top.
    cairo_move_to(cr, cx - 15, cy - 1);
    cairo_curve_to(cr, cx - 16, cy - 16, cx - 2, cy - 20, cx + 9, cy - 15);
    cairo_curve_to(cr, cx + 12, cy - 22, cx + 6, cy - 25, cx + 2, cy - 23);
    cairo_curve_to(cr, cx + 10, cy - 27, cx + 17, cy - 19, cx + 14, cy - 9);
    cairo_curve_to(cr, cx + 6, cy - 12, cx - 4, cy - 9, cx - 9, cy - 2);
    cairo_close_path(cr);
    Draw::Shaded(cr, HAIR, 2.0);
    Draw::Ellipse(cr, cx - 8, cy + 1, 3.2, 4);
    Draw::Flat(cr, Palette::SKIN, 2.0);
    for (double dx : {2.0, 9.5}) {
        Draw::Ellipse(cr, cx + dx, cy - 1, 2.4, surprised ? 3.8 : 3.3);
        Draw::Flat(cr, Palette::INK, 0.0);
        Draw::Ellipse(cr, cx + dx + 0.8, cy - 2.2, 0.9, 0.9);
        SetColor(cr, Palette::WHITE);
        cairo_fill(cr);
    }
    Draw::Ellipse(cr, cx + 12, cy + 5, 2.6, 1.7);
    SetColor(cr, Palette::BLUSH);
    cairo_fill(cr);
    if (surprised) {
        Draw::Ellipse(cr, cx + 7, cy + 7, 2.2, 2.6);
        Draw::Flat(cr, Hex(0x8A2A3A), 1.5);
    } else {
        // With Y pointing down, angles between 0 and pi lie below the centre, so this arc is a
        // smile.
        cairo_arc(cr, cx + 7, cy + 4, 4, 0.15 * std::numbers::pi, 0.85 * std::numbers::pi);
        SetColor(cr, Palette::INK);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
}

// Later parts cover earlier ones: the back arm and leg lie behind the body, the front leg and head
// over it, and the front arm over the scarf. Bob lifts hip and chest together, so the body stays
// 24 pixels high while the legs stretch to feet that stay put.
void PaintPlayer(cairo_t* cr, const Pose& pose) {
    const double hipY = 62 - pose.Bob;
    const double chestY = 41 - pose.Bob;
    const Point backShoulder{27 + pose.Lean * 0.5, chestY + 3};
    const Point frontShoulder{37 + pose.Lean * 0.5, chestY + 3};
    Draw::GroundShadow(cr, 32, 77, 15, 2.6);
    Arm(cr, backShoulder, pose.BackHand);
    Leg(cr, {29, hipY}, pose.BackFoot);
    // Body: a rounded hoodie over the hips.
    Draw::RoundedRect(cr, 21 + pose.Lean * 0.3 - pose.Breath / 2, chestY, 22 + pose.Breath,
                      hipY - chestY + 3, 8);
    Draw::Shaded(cr, HOODIE, OUTLINE);
    cairo_rectangle(cr, 22 + pose.Lean * 0.3, hipY - 4, 20, 3);
    SetColor(cr, Darker(HOODIE, 0.2));
    cairo_fill(cr);
    Leg(cr, {35, hipY}, pose.FrontFoot);
    Head(cr, 32 + pose.Lean, 25 - pose.Bob, pose.Surprised);
    // Scarf around the neck with its end flying behind.
    const double rootX = 25 + pose.Lean * 0.5;
    // At Wind 0 the tail ends 4 pixels behind its root and 12 below the chest line; at 1 it ends
    // 14 behind and 3 below, before the share of Bob is added.
    const double tail[] = {rootX,
                           chestY + 1,
                           rootX - 3 - 5 * pose.Wind,
                           chestY + 7 - 3 * pose.Wind,
                           rootX - 4 - 10 * pose.Wind,
                           chestY + 12 - 9 * pose.Wind + pose.Bob * 0.3};
    Draw::Limb(cr, tail, 3, 5, Darker(SCARF, 0.1), 2.0);
    Draw::RoundedRect(cr, 22 + pose.Lean * 0.5, chestY - 3, 21, 7, 3.5);
    Draw::Shaded(cr, SCARF, 2.0);
    Arm(cr, frontShoulder, pose.FrontHand);
}

// Lift and breath follow one sine, offset so that neither drops below zero. Over four frames the
// sine is 0, 1, 0, -1, which lifts the body by 0.8, 1.6, 0.8 and 0 pixels, and the hands rise with
// it.
Pose Idle(int frame, int frames) {
    Pose pose;
    const double breath = std::sin(TAU * frame / frames);
    pose.Bob = 0.8 + breath * 0.8;
    pose.Breath = 1.0 + breath;
    pose.BackHand.Y += -pose.Bob;
    pose.FrontHand.Y += -pose.Bob;
    return pose;
}

Pose Run(int frame, int frames) {
    const double p = TAU * frame / frames;
    Pose pose;
    pose.Lean = 3.0;
    pose.Wind = 0.8 + 0.2 * std::sin(p * 2);
    // The absolute value gives two lifts a cycle, one for each step: 3 pixels at frames 0 and 3 of
    // six, 2 at the others.
    pose.Bob = 1.0 + 2.0 * std::abs(std::cos(p));
    // A foot is raised while it swings forwards and stays at Y 75 on its way back. At frame 0 the
    // front foot is up at 69 and the back foot is down.
    pose.FrontFoot = {33 + 12 * std::sin(p), 75 - 6 * std::max(0.0, std::cos(p))};
    pose.BackFoot = {31 - 12 * std::sin(p), 75 - 6 * std::max(0.0, -std::cos(p))};
    pose.FrontHand = {35 - 10 * std::sin(p), 53 - pose.Bob - 3 * std::cos(p)};
    pose.BackHand = {29 + 10 * std::sin(p), 53 - pose.Bob + 3 * std::cos(p)};
    return pose;
}

Pose Jump(int, int) {
    Pose pose;
    pose.Bob = 4.0;
    pose.Lean = 2.0;
    pose.Wind = 0.3;
    pose.BackFoot = {25, 68};
    pose.FrontFoot = {42, 63};
    pose.BackHand = {19, 34};
    pose.FrontHand = {46, 30};
    return pose;
}

Pose Fall(int frame, int) {
    Pose pose;
    const double flap = frame == 0 ? 0.0 : 3.0;
    pose.Bob = 2.0;
    pose.BackFoot = {26, 74};
    pose.FrontFoot = {39, 72};
    pose.BackHand = {15, 38 - flap};
    pose.FrontHand = {50, 36 + flap};
    pose.Wind = frame == 0 ? 0.0 : 0.2;
    pose.Surprised = true;
    return pose;
}

// At is given the strip's own frame count, so a cyclic pose spreads one full turn over Frames and
// the last frame leads back to the first.
struct Animation {
    const char* Name;
    int Frames;
    Pose (*At)(int frame, int frames);
    const char* Description;
};

constexpr Animation ANIMATIONS[] = {
    {"Idle", 4, Idle, "player standing, breathing"},
    {"Run", 6, Run, "player running cycle"},
    {"Jump", 1, Jump, "player rising in a jump"},
    {"Fall", 2, Fall, "player falling, arms flapping"},
};

// The program's icon: Skip's face on a tile of sky above a hill, drawn on a 64-pixel grid and
// scaled to `size` so that every size is sharp.
Canvas Icon(int size) {
    Canvas icon(size, size);
    cairo_t* cr = icon.Cr();
    cairo_scale(cr, size / 64.0, size / 64.0);
    Draw::RoundedRect(cr, 2, 2, 60, 60, 12);
    // The clip keeps the hill inside the rounded tile, and preserving the path lets the sky fill
    // reuse it. The restore lifts the clip again, or the outer half of the outline would be cut
    // off.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColor(cr, Hex(0x6EC6FF));
    cairo_fill(cr);
    Draw::Ellipse(cr, 32, 68, 44, 20);
    SetColor(cr, Palette::GRASS);
    cairo_fill(cr);
    cairo_restore(cr);
    Draw::RoundedRect(cr, 2, 2, 60, 60, 12);
    SetColor(cr, Palette::INK);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // The head of the sprites, a fifth larger, fills most of the tile.
    cairo_translate(cr, 31, 38);
    // Scaling after the translation leaves the head's centre at (31, 38); the other way round,
    // that offset would grow by a fifth too.
    cairo_scale(cr, 1.2, 1.2);
    Head(cr, 0, 0, false);
    return icon;
}

}  // namespace

void AddIcons(AssetSink& sink) {
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        sink.AddFile("Icons/hicolor/" + name + "/apps/skipmoor.png", Icon(size).EncodePng());
    }
    // The window's own icon, among the game's pictures where every install finds them.
    sink.AddFile("Images/WindowIcon.png", Icon(64).EncodePng());
}

void AddPlayer(AssetSink& sink) {
    for (const Animation& animation : ANIMATIONS) {
        // The painter only borrows the loop's animation, so it must not outlive this iteration.
        Canvas sheet = DrawStrip(animation.Frames, FRAME_W, FRAME_H, [&](cairo_t* cr, int frame) {
            PaintPlayer(cr, animation.At(frame, animation.Frames));
        });
        sink.AddPicture(std::string("Images/Player/") + animation.Name, std::move(sheet),
                        animation.Description, animation.Frames, {0.5, 0.0});
    }
}

}  // namespace AssetGen
