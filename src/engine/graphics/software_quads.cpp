#include "engine/graphics/software_quads.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Corners closer than this (pixels, or image coordinates for uvs) count as aligned.
constexpr float ALIGNED = 1e-3f;
// Each level quarters the area; a quad of a million square pixels needs about 9.
constexpr int MAX_SPLIT_DEPTH = 16;

bool Near(float a, float b) { return std::fabs(a - b) <= ALIGNED; }

// Bottom and top edges horizontal, left and right edges vertical.
bool AxisAligned(const std::array<Vec2, 4>& p) {
    return Near(p[0].y, p[1].y) && Near(p[3].y, p[2].y) && Near(p[0].x, p[3].x) &&
           Near(p[1].x, p[2].x);
}

// A span [from, to) of whole units: rounded ends, at least `least` long, inside 0..limit when
// limit > 0.
void Span(float a, float b, int least, int limit, int& start, int& length) {
    start = static_cast<int>(std::lround(std::min(a, b)));
    int end = static_cast<int>(std::lround(std::max(a, b)));
    if (limit > 0) {
        start = std::clamp(start, 0, limit - least);
        end = std::clamp(end, start + least, limit);
    }
    length = std::max(end - start, least);
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// The point at (s, t) of the quad: s along the bottom and top edges, t from bottom to top.
Vec2 At(const std::array<Vec2, 4>& p, float s, float t) {
    return Lerp(Lerp(p[0], p[1], s), Lerp(p[3], p[2], s), t);
}

PixelQuad Piece(const PixelQuad& quad, float s0, float s1, float t0, float t1) {
    PixelQuad piece;
    const float s[4] = {s0, s1, s1, s0};
    const float t[4] = {t0, t0, t1, t1};
    for (size_t i = 0; i < 4; ++i) {
        piece.Corners[i] = At(quad.Corners, s[i], t[i]);
        piece.Uvs[i] = At(quad.Uvs, s[i], t[i]);
    }
    return piece;
}

// The larger of the quad's two triangles (0-1-2 and 0-2-3), in square pixels.
double LargerTriangle(const std::array<Vec2, 4>& p) {
    auto area = [](Vec2 a, Vec2 b, Vec2 c) {
        return std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                         static_cast<double>(c.x - a.x) * (b.y - a.y)) *
               0.5;
    };
    return std::max(area(p[0], p[1], p[2]), area(p[0], p[2], p[3]));
}

void Split(const PixelQuad& quad, double largestArea, int depth, std::vector<PixelQuad>& pieces) {
    if (depth >= MAX_SPLIT_DEPTH || LargerTriangle(quad.Corners) <= largestArea) {
        pieces.push_back(quad);
        return;
    }
    for (auto [s0, s1] : {std::pair{0.0f, 0.5f}, std::pair{0.5f, 1.0f}})
        for (auto [t0, t1] : {std::pair{0.0f, 0.5f}, std::pair{0.5f, 1.0f}})
            Split(Piece(quad, s0, s1, t0, t1), largestArea, depth + 1, pieces);
}

}  // namespace

bool AsRectCopy(const PixelQuad& quad, int imageWidth, int imageHeight, RectCopy& copy) {
    const auto& p = quad.Corners;
    const auto& uv = quad.Uvs;
    if (!AxisAligned(p) || !AxisAligned(uv)) return false;
    copy = {};
    Span(p[0].x, p[1].x, 0, 0, copy.X, copy.Width);
    Span(p[0].y, p[3].y, 0, 0, copy.Y, copy.Height);
    Span(uv[0].x * imageWidth, uv[1].x * imageWidth, 1, imageWidth, copy.SourceX, copy.SourceWidth);
    Span(uv[0].y * imageHeight, uv[3].y * imageHeight, 1, imageHeight, copy.SourceY,
         copy.SourceHeight);
    copy.FlipX = (p[1].x - p[0].x) * (uv[1].x - uv[0].x) < 0.0f;
    copy.FlipY = (p[3].y - p[0].y) * (uv[3].y - uv[0].y) < 0.0f;
    return true;
}

namespace {

// Cuts the span [start, start + length) of the destination to [low, high), and the source span
// with it: from its far end when mirrored.
void ClipSpan(int& start, int& length, int low, int high, int& sourceStart, int& sourceLength,
              bool mirrored) {
    const int end = start + length;
    if (end <= low || start >= high) {
        length = 0;
        return;
    }
    const int clippedStart = std::max(start, low);
    const int clippedEnd = std::min(end, high);
    if (clippedStart == start && clippedEnd == end) return;
    const double perPixel = static_cast<double>(sourceLength) / length;
    double cutBefore = (clippedStart - start) * perPixel;
    double cutAfter = (end - clippedEnd) * perPixel;
    if (mirrored) std::swap(cutBefore, cutAfter);
    const int sourceEnd = sourceStart + sourceLength;
    const int from = static_cast<int>(std::lround(sourceStart + cutBefore));
    const int to = static_cast<int>(std::lround(sourceEnd - cutAfter));
    sourceStart = std::min(from, sourceEnd - 1);
    sourceLength = std::max(to - sourceStart, 1);
    start = clippedStart;
    length = clippedEnd - clippedStart;
}

}  // namespace

void ClipScaledCopy(RectCopy& copy, const PixelBox& box) {
    if (copy.Width == copy.SourceWidth && copy.Height == copy.SourceHeight) return;
    if (copy.Width == 0 || copy.Height == 0) return;
    ClipSpan(copy.X, copy.Width, box.X, box.X + box.Width, copy.SourceX, copy.SourceWidth,
             copy.FlipX);
    ClipSpan(copy.Y, copy.Height, box.Y, box.Y + box.Height, copy.SourceY, copy.SourceHeight,
             copy.FlipY);
}

void SplitForSoftwareBlit(const PixelQuad& quad, int imageSide, std::vector<PixelQuad>& pieces) {
    Split(quad, MAX_TRIANGLE_AREA_TIMES_SIDE / std::max(imageSide, 1), 0, pieces);
}

}  // namespace Engine
