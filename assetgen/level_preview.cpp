/*
 * Puts together a sample scene, 12 by 6 cells, from pictures that the sink already holds. Find
 * fetches an entry by its exact path, Stand turns a cell into a pixel position and Put copies one
 * frame there. The scene is painted from back to front: backdrop, ground and spikes, then the
 * pieces. The styles, pieces, player and goals must be added to the sink beforehand, or Find
 * throws.
 */
#include "level_preview.h"

#include <stdexcept>

#include "land_tiles.h"

namespace AssetGen {

namespace {

constexpr int COLUMNS = 12;
constexpr int ROWS = 6;

// Throws instead of returning an empty result, so callers use the entry unchecked. The message
// names the path that was asked for.
const PictureEntry& Find(const AssetSink& sink, const std::string& path) {
    for (const PictureEntry& e : sink.Pictures()) {
        if (e.Path == path) return e;
    }
    throw std::logic_error("the level preview needs " + path + ", which is not drawn yet");
}

// Frame `frame` of a picture with its top left at (x, y), `scale` times its size.
void Put(cairo_t* cr, const PictureEntry& e, int frame, double x, double y, double scale = 1.0) {
    // Frames lie side by side at equal widths. In a 128-pixel strip of two frames, w is 64 and
    // frame 1 moves the strip 64 to the left, while the clip hides the rest.
    const double w = static_cast<double>(e.Picture.Width()) / e.Frames;
    // Save and restore undo the shift, the scale and the clip. Without them each call would build
    // on the previous one.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, w, e.Picture.Height());
    cairo_clip(cr);
    cairo_set_source_surface(cr, e.Picture.Surface(), -w * frame, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A piece standing on the floor of cell (column, row), centred across it.
void Stand(cairo_t* cr, const PictureEntry& e, int frame, int column, int row) {
    const double w = static_cast<double>(e.Picture.Width()) / e.Frames;
    // Aligned by the bottom edge: a picture 64 high in row 3 starts at y 192 and ends at 256,
    // where the ground of row 4 begins. Taller ones reach into the row above.
    Put(cr, e, frame, column * CELL + (CELL - w) / 2, (row + 1) * CELL - e.Picture.Height());
}

}  // namespace

Canvas DrawLevelPreview(const AssetSink& sink, const std::string& style) {
    const std::string folder = "Images/LevelStyle/" + style + "/";
    Canvas canvas(COLUMNS * CELL, ROWS * CELL);
    cairo_t* cr = canvas.Cr();
    const PictureEntry& background = Find(sink, folder + "Background");
    // Scales the backdrop to the full 384 pixels of height. Copies are then laid side by side, and
    // the canvas edge cuts off the last one.
    const double scale = static_cast<double>(ROWS * CELL) / background.Picture.Height();
    for (double x = 0; x < COLUMNS * CELL; x += background.Picture.Width() * scale) {
        Put(cr, background, 0, x, 0, scale);
    }
    const PictureEntry& land = Find(sink, folder + "Land");
    const PictureEntry& spikes = Find(sink, "Images/Pieces/Spikes");
    for (int column = 0; column < COLUMNS; ++column) {
        // Ground starts at row 4, but in columns 6 and 7 only at row 5. The spikes stand in the
        // gap this leaves.
        const bool pit = column == 6 || column == 7;
        for (int row = pit ? 5 : 4; row < ROWS; ++row) Put(cr, land, 0, column * CELL, row * CELL);
        if (pit) Stand(cr, spikes, 0, column, 4);
    }
    // A floating ledge in row 2; whatever stands on it is placed in row 1.
    for (int column = 8; column <= 10; ++column) Put(cr, land, 0, column * CELL, 2 * CELL);
    Stand(cr, Find(sink, "Images/Pieces/Sign"), 0, 0, 3);
    Stand(cr, Find(sink, "Images/Player/Idle"), 0, 2, 3);
    Stand(cr, Find(sink, folder + "WalkingEnemy"), 0, 4, 3);
    const PictureEntry& coin = Find(sink, "Images/Pieces/Coin");
    // The two coins show frames 0 and 1, so the coin picture needs at least two frames.
    for (int column : {6, 7}) Stand(cr, coin, column - 6, column, 2);
    Stand(cr, coin, 0, 8, 1);
    Stand(cr, Find(sink, "Images/Goals/Food"), 0, 9, 1);
    Stand(cr, coin, 0, 10, 1);
    Stand(cr, Find(sink, "Images/Pieces/Treasure"), 0, 9, 3);
    Stand(cr, Find(sink, "Images/Pieces/GoalFlag"), 0, 11, 3);
    return canvas;
}

}  // namespace AssetGen
