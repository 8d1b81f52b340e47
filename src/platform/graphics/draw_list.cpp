/*
 * Collects a frame's quads as vertices, indices and batches, and throws away what a later opaque
 * backdrop hides. AddQuad appends each quad and remembers it as a strip if it is opaque and spans
 * the screen's height. Each new strip triggers a search for a run of strips that covers the width,
 * and everything before that run is then cut from all the lists, whose positions are shifted to
 * match.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>

namespace Engine {
namespace {

// Bounds the search made for each new strip. A backdrop in more pieces than this is not recognised
// as a cover and is simply drawn over what lies behind it.
constexpr size_t MAX_TRACKED_STRIPS = 8;

// The x span of an unrotated quad of an opaque picture that spans the screen's whole height
// (false for any other quad).
bool OpaqueStrip(const Image* image, const std::array<Vec2, 4>& corners, Color tint, Vec2 screen,
                 float& left, float& right) {
    if (!image || !image->IsOpaque() || tint.a < 1.0f) return false;
    const Vec2 &bl = corners[0], &br = corners[1], &tr = corners[2], &tl = corners[3];
    bool aligned = bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x;
    if (!aligned || std::min(bl.y, tl.y) > 0.0f || std::max(bl.y, tl.y) < screen.y) return false;
    // A mirrored quad has its left corners on the right, so the span is put in order.
    left = std::min(bl.x, br.x);
    right = std::max(bl.x, br.x);
    return right > 0.0f && left < screen.x;
}

}  // namespace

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
    if (_batches.empty() || _batches.back().Texture.get() != image.get())
        _batches.push_back({image, _indices.size(), 0});
    // Indices count from the start of the whole vertex list, not from the batch.
    int first = static_cast<int>(_vertices.size());
    for (size_t i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], tint});
    for (int offset : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + offset);
    _batches.back().IndexCount += 6;
    Strip strip{QuadCount() - 1, 0.0f, 0.0f};
    if (!OpaqueStrip(image.get(), corners, tint, _screenSize, strip.Left, strip.Right)) return;
    if (_strips.size() == MAX_TRACKED_STRIPS) _strips.erase(_strips.begin());
    _strips.push_back(strip);
    DropHiddenQuads();
}

std::optional<size_t> DrawList::FirstCoveringStrip() const {
    // The newest strips first: the latest start of a run of strips that covers the screen.
    std::vector<Strip> spans;
    // On a screen 100 wide with strips 0..60 and then 50..100, the newest alone leaves a gap at 0.
    // With the older one added the reach goes to 60 and then 100, so the older one's quad is
    // returned.
    for (auto strip = _strips.rbegin(); strip != _strips.rend(); ++strip) {
        spans.push_back(*strip);
        std::sort(spans.begin(), spans.end(),
                  [](const Strip& a, const Strip& b) { return a.Left < b.Left; });
        float reached = 0.0f;
        for (const Strip& span : spans) {
            if (span.Left > reached) break;
            reached = std::max(reached, span.Right);
        }
        if (reached >= _screenSize.x) return strip->Quad;
    }
    return std::nullopt;
}

void DrawList::DropHiddenQuads() {
    std::optional<size_t> covering = FirstCoveringStrip();
    if (!covering) return;
    _startsWithCover = true;
    const size_t hidden = *covering;
    if (hidden == 0) return;
    // Four vertices and six indices per quad: with 2 quads hidden, 8 vertices and 12 indices go,
    // and index 8 becomes 0.
    const size_t vertices = hidden * 4, indices = hidden * 6;
    _vertices.erase(_vertices.begin(), _vertices.begin() + static_cast<ptrdiff_t>(vertices));
    _indices.erase(_indices.begin(), _indices.begin() + static_cast<ptrdiff_t>(indices));
    for (int& index : _indices) index -= static_cast<int>(vertices);
    std::erase_if(_batches, [&](const DrawBatch& batch) {
        return batch.FirstIndex + batch.IndexCount <= indices;
    });
    for (DrawBatch& batch : _batches) {
        // A batch may straddle the cut. One with first index 6 and count 18, cut at 12, loses 6
        // and becomes first index 0, count 12.
        size_t start = std::max(batch.FirstIndex, indices);
        batch.IndexCount -= start - batch.FirstIndex;
        batch.FirstIndex = start - indices;
    }
    // Strips store quad positions, which must follow the shift for the next search to cut at the
    // right place.
    std::erase_if(_strips, [&](const Strip& strip) { return strip.Quad < hidden; });
    for (Strip& strip : _strips) strip.Quad -= hidden;
}

}  // namespace Engine
