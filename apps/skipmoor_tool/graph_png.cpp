/*
 * Draws a level graph and the tiles made from it as two panels, one above the other, in a single
 * PNG. Each panel first gathers the bounds of its content, then derives from them a scale and a
 * height, and the drawing functions turn plane coordinates into pixels through it. The panels are
 * scaled separately, so a length in one cannot be compared with a length in the other. Both
 * heights must be known before the picture is created, because they add up to its height.
 */
#include "graph_png.h"

#include <cairo.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "game_core/player_possibility.h"

namespace SkipmoorTool {

namespace {

using LevelGeneration::Enums::SceneItemType;

// The width is fixed, while the height follows the content.
constexpr int WIDTH = 1200;
constexpr int MAX_PANEL_HEIGHT = 900;
constexpr double MARGIN = 16.0;

// Maps a rectangle of the plane (y up) onto a panel of the picture (y down).
struct Panel {
    // The left edge of the content; with MaxY, the top edge, it fixes the plane point that lands
    // just inside the margins.
    double MinX;
    double MaxY;
    // Pixels per unit of the plane, the same for x and y, so shapes are not stretched.
    double Scale;
    // Pixel row of the whole picture at which this panel begins.
    double Top;
    int Height;

    double PixelX(double x) const { return MARGIN + (x - MinX) * Scale; }
    // Subtracting from MaxY turns the axis over. With MaxY 2.5, Scale 100 and Top 0, y = 2 lands
    // at 16 + 50 = 66, and a smaller y lands further down.
    double PixelY(double y) const { return Top + MARGIN + (MaxY - y) * Scale; }
};

class Bounds {
public:
    void Include(double x, double y, double pad) {
        _minX = std::min(_minX, x - pad);
        _maxX = std::max(_maxX, x + pad);
        _minY = std::min(_minY, y - pad);
        _maxY = std::max(_maxY, y + pad);
    }

    Panel PanelAt(double top) const {
        // The floor keeps the divisions below from dividing by zero when the content has no
        // extent.
        double width = std::max(_maxX - _minX, 1e-6);
        double height = std::max(_maxY - _minY, 1e-6);
        double scale =
            std::min((WIDTH - 2 * MARGIN) / width, (MAX_PANEL_HEIGHT - 2 * MARGIN) / height);
        // The tighter direction sets the scale. Content 16 wide and 4 high gives min(1168 / 16,
        // 868 / 4) = 73, so the height is 4 * 73 + 32 + 1 = 325. The extra pixel makes up for the
        // fraction the cast cuts off.
        return {_minX, _maxY, scale, top, static_cast<int>(height * scale + 2 * MARGIN) + 1};
    }

private:
    // The limits start inside out, so the first point included replaces all four.
    double _minX = std::numeric_limits<double>::max();
    double _maxX = std::numeric_limits<double>::lowest();
    double _minY = std::numeric_limits<double>::max();
    double _maxY = std::numeric_limits<double>::lowest();
};

void DrawGraph(cairo_t* cr, const Panel& panel, const Graph::Graph<LevelGraphPoint>& graph,
               const std::vector<GraphLine>& lines) {
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
    // Thickness follows the scale within limits: a scale of 20 gives 1 pixel, while 73 would give
    // 3.65 and is held at 3.
    cairo_set_line_width(cr, std::clamp(panel.Scale * 0.05, 0.5, 3.0));
    for (const GraphLine& line : lines) {
        // Each move starts a new sub-path, so separate edges are not joined, and the one stroke
        // after the loop draws them all.
        cairo_move_to(cr, panel.PixelX(graph[line.From].X), panel.PixelY(graph[line.From].Y));
        cairo_line_to(cr, panel.PixelX(graph[line.To].X), panel.PixelY(graph[line.To].Y));
    }
    cairo_stroke(cr);
    double radius = std::clamp(panel.Scale * 0.15, 1.0, 8.0);
    for (int i = 0; i < graph.Count(); ++i) {
        // Point 0 is red and the others blue. Points come after the lines and so cover their ends.
        if (i == 0) {
            cairo_set_source_rgb(cr, 0.85, 0.2, 0.15);
        } else {
            cairo_set_source_rgb(cr, 0.15, 0.35, 0.8);
        }
        // The angles are in radians, so this is a full circle.
        cairo_arc(cr, panel.PixelX(graph[i].X), panel.PixelY(graph[i].Y), radius, 0, 6.2831853);
        cairo_fill(cr);
    }
}

void DrawTiles(cairo_t* cr, const Panel& panel, const LevelGeneration::SceneItemList& tiles) {
    // At least one pixel, so that tiles do not vanish at a small scale.
    double size = std::max(Level::PlayerPossibility::BlockSize * panel.Scale, 1.0);
    for (const auto& tile : tiles) {
        switch (tile.Type) {
            case SceneItemType::Grass: cairo_set_source_rgb(cr, 0.3, 0.7, 0.25); break;
            case SceneItemType::Dirt: cairo_set_source_rgb(cr, 0.5, 0.33, 0.2); break;
            case SceneItemType::Spike: cairo_set_source_rgb(cr, 0.55, 0.55, 0.6); break;
        }
        // A tile's position is its centre.
        double left = panel.PixelX(tile.Position.x) - size / 2;
        double top = panel.PixelY(tile.Position.y) - size / 2;
        // Pixel y grows downwards, so the base lies at top + size and the tip points up.
        if (tile.Type == SceneItemType::Spike) {
            cairo_move_to(cr, left, top + size);
            cairo_line_to(cr, left + size / 2, top);
            cairo_line_to(cr, left + size, top + size);
            cairo_close_path(cr);
        } else {
            cairo_rectangle(cr, left, top, size, size);
        }
        cairo_fill(cr);
    }
}

}  // namespace

void WriteGraphPng(const std::string& path, const Graph::Graph<LevelGraphPoint>& graph,
                   const std::vector<GraphLine>& lines,
                   const LevelGeneration::SceneItemList& tiles) {
    Bounds graphBounds;
    // Half a unit of padding leaves room around the outermost points.
    for (int i = 0; i < graph.Count(); ++i) graphBounds.Include(graph[i].X, graph[i].Y, 0.5);
    Bounds tileBounds;
    for (const auto& tile : tiles) {
        // A tile reaches half a block from its centre, so a whole block of padding also leaves
        // half a block free around it.
        tileBounds.Include(tile.Position.x, tile.Position.y, Level::PlayerPossibility::BlockSize);
    }
    // Without tiles the bounds would stay inside out. This gives a blank 2 by 2 area, which
    // becomes a panel 901 pixels high.
    if (tiles.empty()) tileBounds.Include(0, 0, 1);
    Panel graphPanel = graphBounds.PanelAt(0);
    Panel tilePanel = tileBounds.PanelAt(graphPanel.Height);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, graphPanel.Height + tilePanel.Height),
        &cairo_surface_destroy);
    // Declared after the surface, so the context is destroyed first.
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                               &cairo_destroy);
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // A grey line one pixel high marks where the tile panel begins.
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_rectangle(cr, 0, graphPanel.Height, WIDTH, 1);
    cairo_fill(cr);
    DrawGraph(cr, graphPanel, graph, lines);
    DrawTiles(cr, tilePanel, tiles);
    cairo_surface_flush(surface.get());

    // Cairo hands back an error surface, not null, when it cannot create one, so a picture too
    // large for it is reported here as well.
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
    }
}

}  // namespace SkipmoorTool
