/*
 * Renders a preview level for each style, lists those ahead of the sink's pictures and gives every
 * entry a place and scale before any drawing starts, because the sheet's height comes out of that
 * layout. Drawing then walks the stored headers and places. The places hold plain pointers, so the
 * previews and the sink's pictures must stay where they are until the last one is drawn. The sheet
 * shows what the sink holds at the time of the call; pictures added later are missing from it.
 */
#include <algorithm>

#include "draw.h"
#include "families.h"
#include "level_preview.h"
#include "palette.h"
#include "styles.h"

// One picture of everything, grouped by folder, each labelled with its path.
namespace AssetGen {

namespace {

constexpr int SHEET_WIDTH = 2048;
constexpr int MARGIN = 16;
constexpr int LABEL = 22;
constexpr int HEADER = 40;
constexpr double MAX_W = 400.0;
constexpr double MAX_H = 200.0;
constexpr double PREVIEW_ROOM = 1.6;  // previews are shown larger than single pictures
constexpr Color BACK = Hex(0x2A2438);
constexpr Color TILE = Hex(0x8FA3B8);

// X and Y are the picture's top left on the sheet; Scale is sheet pixels per picture pixel.
struct Placed {
    const PictureEntry* Entry;
    double X;
    double Y;
    double Scale;
};

// The section of a path: its first two folders ("Images/LevelStyle").
std::string Section(const std::string& path) {
    return path.substr(0, path.find('/', path.find('/') + 1));
}
// Needs a path with at least two slashes: otherwise Section returns the whole path, and substr
// starts past its end and throws.
std::string Label(const std::string& path) { return path.substr(Section(path).size() + 1); }

double ScaleFor(const PictureEntry& e) {
    const double w = e.Picture.Width();
    const double h = e.Picture.Height();
    // An empty description marks a preview. Enlarging stops at double size: a 64x64 picture gets
    // min(2, 6.25, 3.125) = 2, a 256x64 strip gets 400 / 256 = 1.5625.
    const double room = e.Description.empty() ? PREVIEW_ROOM : 1.0;
    return std::min({2.0, room * MAX_W / w, room * MAX_H / h});
}

// Flows the pictures into rows, starting a new row under a header at every new section.
std::vector<Placed> Layout(const std::vector<const PictureEntry*>& pictures,
                           std::vector<std::pair<std::string, double>>& headers, double& height) {
    std::vector<Placed> placed;
    double x = MARGIN;
    double y = MARGIN;
    double rowHeight = 0.0;
    std::string section;
    for (const PictureEntry* entry : pictures) {
        const PictureEntry& e = *entry;
        const double scale = ScaleFor(e);
        const double w = e.Picture.Width() * scale;
        const double h = e.Picture.Height() * scale;
        // Only the previous entry's section is compared, so entries of one section must be
        // neighbours or its header appears twice.
        const bool newSection = Section(e.Path) != section;
        if (newSection || x + w + MARGIN > SHEET_WIDTH) {
            y += rowHeight;
            x = MARGIN;
            rowHeight = 0.0;
        }
        if (newSection) {
            section = Section(e.Path);
            headers.emplace_back(section, y);
            y += HEADER;
        }
        placed.push_back({&e, x, y, scale});
        // Leave room for the caption too, at about 8 pixels a character.
        x += std::max(w, 8.0 * (Label(e.Path).size() + 5)) + MARGIN;
        // The tallest entry sets the row: one drawn 128 high takes 128 + 22 + 16 = 166, caption
        // and gap included.
        rowHeight = std::max(rowHeight, h + LABEL + MARGIN);
    }
    height = y + rowHeight + MARGIN;
    return placed;
}

void Caption(cairo_t* cr, const std::string& text, double x, double y, double size, Color c) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    Draw::SetColor(cr, c);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

void AddContactSheet(AssetSink& sink) {
    // Previews first: a small level in each style, then every picture on its own.
    std::vector<PictureEntry> previews;
    for (const StyleLook& style : Styles()) {
        previews.push_back(
            {"Previews/Level/" + style.Name, "", 1, {}, DrawLevelPreview(sink, style.Name)});
    }
    std::vector<const PictureEntry*> entries;
    entries.reserve(previews.size() + sink.Pictures().size());
    for (const PictureEntry& e : previews) entries.push_back(&e);
    for (const PictureEntry& e : sink.Pictures()) entries.push_back(&e);
    std::vector<std::pair<std::string, double>> headers;
    double height = 0.0;
    const std::vector<Placed> placed = Layout(entries, headers, height);
    Canvas sheet(SHEET_WIDTH, static_cast<int>(height));
    cairo_t* cr = sheet.Cr();
    Draw::SetColor(cr, BACK);
    cairo_paint(cr);
    for (const auto& [folder, y] : headers) {
        Caption(cr, folder, MARGIN, y + 28, 24, Palette::GOLD);
    }
    for (const Placed& p : placed) {
        const Canvas& picture = p.Entry->Picture;
        const double w = picture.Width() * p.Scale;
        const double h = picture.Height() * p.Scale;
        cairo_rectangle(cr, p.X, p.Y, w, h);
        Draw::SetColor(cr, TILE);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, p.X, p.Y);
        cairo_scale(cr, p.Scale, p.Scale);
        // Set after the scaling so that the picture is scaled with it. A surface source is
        // transparent outside its edges, so the unclipped paint leaves the neighbours alone.
        cairo_set_source_surface(cr, picture.Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        std::string label = Label(p.Entry->Path);
        if (p.Entry->Frames > 1) label += " (" + std::to_string(p.Entry->Frames) + ")";
        Caption(cr, label, p.X, p.Y + h + 16, 14, Palette::CREAM);
    }
    sink.AddFile("ContactSheet.png", sheet.EncodePng());
}

}  // namespace AssetGen
