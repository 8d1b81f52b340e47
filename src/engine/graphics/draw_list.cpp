/*
 * Collects a frame's quads as vertices, indices and batches, and thins out what later opaque quads
 * hide. AddQuad() appends a quad and tests it with AsStrip(); if it qualifies, CoveredBand() looks
 * for a run of strips across the screen and HideBehind() goes through the quads before that run.
 * All of this relies on quad n owning vertices 4n to 4n + 3 and indices 6n to 6n + 5. The screen
 * size must be set before quads are added, since each one is judged on arrival.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr size_t MAX_TRACKED_STRIPS = 8;

// The comparison is exact, so even a slight rotation fails it, while a mirrored quad passes.
bool Aligned(const std::array<Vec2, 4>& p) {
    return p[0].y == p[1].y && p[3].y == p[2].y && p[0].x == p[3].x && p[1].x == p[2].x;
}

}  // namespace

// Plain-colour quads never count, as they have no image. Bottom and top are clipped to the screen
// before the height test: on a screen 720 high, a quad from -100 to 300 counts as 300 and misses
// the 360 needed.
bool DrawList::AsStrip(const Image* image, const std::array<Vec2, 4>& corners, Color tint,
                       Strip& strip) const {
    if (!image || !image->IsOpaque() || tint.a < 1.0f || !Aligned(corners)) return false;
    strip.Left = std::min(corners[0].x, corners[1].x);
    strip.Right = std::max(corners[0].x, corners[1].x);
    strip.Bottom = std::max(std::min(corners[0].y, corners[3].y), 0.0f);
    strip.Top = std::min(std::max(corners[0].y, corners[3].y), _screenSize.y);
    // Smaller pieces (tiles) would cost a search each and rarely hide anything.
    return strip.Right > 0.0f && strip.Left < _screenSize.x &&
           strip.Top - strip.Bottom >= _screenSize.y * 0.5f;
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _strips.clear();
    _startsWithCover = false;
}

void DrawList::AddQuad(const std::shared_ptr<const Image>& image,
                       const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       Color tint) {
    // Only the last batch may grow; joining an earlier one with the same image would change the
    // drawing order.
    if (_batches.empty() || _batches.back().Texture.get() != image.get())
        _batches.push_back({image, _indices.size(), 0});
    int first = static_cast<int>(_vertices.size());
    for (size_t i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], tint});
    for (int offset : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + offset);
    _batches.back().IndexCount += 6;
    Strip strip{QuadCount() - 1};
    if (!AsStrip(image.get(), corners, tint, strip)) return;
    // Forgetting the oldest strip bounds the search. A cover made of more pieces goes unnoticed,
    // which leaves hidden quads in the list but does not change the picture.
    if (_strips.size() == MAX_TRACKED_STRIPS) _strips.erase(_strips.begin());
    _strips.push_back(strip);
    if (std::optional<Strip> band = CoveredBand()) HideBehind(*band);
}

std::optional<DrawList::Strip> DrawList::CoveredBand() const {
    // The newest strips first: the latest start of a run of strips that covers the screen's
    // width over a band of its height.
    std::vector<Strip> spans;
    float bottom = 0.0f, top = _screenSize.y;
    for (auto strip = _strips.rbegin(); strip != _strips.rend(); ++strip) {
        bottom = std::max(bottom, strip->Bottom);
        top = std::min(top, strip->Top);
        // The band can only shrink as older strips join, so once it is empty no longer run can
        // help.
        if (top <= bottom) return std::nullopt;
        spans.push_back(*strip);
        std::sort(spans.begin(), spans.end(),
                  [](const Strip& a, const Strip& b) { return a.Left < b.Left; });
        // Sweeps from left to right. On a screen 1280 wide, spans 0 to 700 and 600 to 1300 reach
        // 1300 and cover it; 0 to 600 and 700 to 1300 stop at 600 because of the gap.
        float reached = 0.0f;
        for (const Strip& span : spans) {
            if (span.Left > reached) break;
            reached = std::max(reached, span.Right);
        }
        // The walk goes backwards, so this strip is the earliest of the run, and every quad before
        // it lies under the whole run.
        if (reached >= _screenSize.x) return Strip{strip->Quad, 0.0f, _screenSize.x, bottom, top};
    }
    return std::nullopt;
}

DrawList::Fate DrawList::FateBehind(size_t quad, const Strip& band) {
    DrawVertex* v = &_vertices[quad * 4];
    float low = v[0].Position.y, high = v[0].Position.y;
    for (int i = 1; i < 4; ++i) {
        low = std::min(low, v[i].Position.y);
        high = std::max(high, v[i].Position.y);
    }
    // What of the quad lies on the screen outside the band.
    const bool showsBelow = band.Bottom > 0.0f && low < band.Bottom;
    const bool showsAbove = band.Top < _screenSize.y && high > band.Top;
    // Left and right need no test, because the band spans the screen's whole width.
    if (!showsBelow && !showsAbove) return Fate::Drop;
    std::array<Vec2, 4> corners{v[0].Position, v[1].Position, v[2].Position, v[3].Position};
    // A quad showing on both sides would have to become two, and a rotated one has no level edge
    // to move, so both stay whole.
    if ((showsBelow && showsAbove) || !Aligned(corners)) return Fate::Keep;
    // Cut the hidden side off, the picture with it: corners 0-1 share one y, 2-3 the other.
    const float edge = showsBelow ? band.Bottom : band.Top;
    const float y0 = v[0].Position.y, y3 = v[3].Position.y;
    // A quad without height would make the division for t fail.
    if (y0 == y3) return Fate::Keep;
    const bool moveTop = (y3 > y0) == showsBelow;  // the pair on the hidden side moves
    const float t = (edge - y0) / (y3 - y0);
    // t runs from corners 0-1 to corners 3-2; the moved corner takes the picture's point there.
    for (int i : moveTop ? std::array{2, 3} : std::array{0, 1}) {
        // 3 - i is the corner on the same upright side: 0 pairs with 3, and 1 with 2.
        const Vec2 low = v[moveTop ? 3 - i : i].Uv, high = v[moveTop ? i : 3 - i].Uv;
        v[i].Position.y = edge;
        v[i].Uv = low + (high - low) * t;
    }
    return Fate::Keep;
}

void DrawList::HideBehind(const Strip& band) {
    const size_t first = band.Quad;
    // A band of full height drops every quad before it in the loop below, which brings the run's
    // first strip to the front of the list.
    if (band.Bottom <= 0.0f && band.Top >= _screenSize.y) _startsWithCover = true;
    std::vector<bool> dropped(QuadCount(), false);
    bool any = false;
    for (size_t quad = 0; quad < first; ++quad) {
        dropped[quad] = FateBehind(quad, band) == Fate::Drop;
        any = any || dropped[quad];
    }
    if (any) Compact(dropped);
}

// Builds new arrays because each quad after a gap needs new vertex numbers. Batches that become
// neighbours merge: images A, B, A with all of B dropped end as one batch of A.
void DrawList::Compact(const std::vector<bool>& dropped) {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
    std::vector<size_t> newPlace(dropped.size());
    for (const DrawBatch& batch : _batches) {
        for (size_t quad = batch.FirstIndex / 6; quad < (batch.FirstIndex + batch.IndexCount) / 6;
             ++quad) {
            if (dropped[quad]) continue;
            if (batches.empty() || batches.back().Texture != batch.Texture)
                batches.push_back({batch.Texture, indices.size(), 0});
            newPlace[quad] = vertices.size() / 4;
            int start = static_cast<int>(vertices.size());
            for (size_t i = 0; i < 4; ++i) vertices.push_back(_vertices[quad * 4 + i]);
            for (int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(start + offset);
            batches.back().IndexCount += 6;
        }
    }
    // Strips of dropped quads must go before the renumbering, since newPlace holds no real
    // position for them.
    std::erase_if(_strips, [&](const Strip& strip) { return dropped[strip.Quad]; });
    for (Strip& strip : _strips) strip.Quad = newPlace[strip.Quad];
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _batches = std::move(batches);
}

}  // namespace Engine
