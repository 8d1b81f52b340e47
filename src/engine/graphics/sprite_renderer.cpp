#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene_object.h"
#include "engine/screen.h"

namespace Engine {
namespace {

// The object's local-to-world mapping as origin plus two axes (the transform is affine).
struct Frame {
    Vec3 Origin, AxisX, AxisY;
    Vec3 At(float x, float y) const { return Origin + AxisX * x + AxisY * y; }
};

Frame FrameOf(const SceneObject& object) {
    Vec3 origin = object.LocalToWorld({0.0f, 0.0f, 0.0f});
    return {origin, object.LocalToWorld({1.0f, 0.0f, 0.0f}) - origin,
            object.LocalToWorld({0.0f, 1.0f, 0.0f}) - origin};
}

float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

// One axis of the drawn area cut into tiles: tile count and tile length (Simple: one tile).
struct Tiling {
    int Count;
    float Length;
};

Tiling TileAxis(float drawn, float tile) {
    return {static_cast<int>(std::ceil(drawn / tile - 1e-4f)), tile};
}

// The tiles from First to Last (inclusive) along each axis.
struct TileSpan {
    int First = 0, Last = -1;
};

// The tiles of one axis that cover [low, high] of the unsigned area, and one more on each side
// for the rounding of the projection.
TileSpan TilesOver(double low, double high, const Tiling& tiling) {
    const double first = std::floor(low / tiling.Length) - 1.0;
    const double last = std::floor(high / tiling.Length) + 1.0;
    const double top = tiling.Count - 1;
    return {static_cast<int>(std::clamp(first, 0.0, top + 1.0)),
            static_cast<int>(std::clamp(last, -1.0, top))};
}

// The tiles of a tiled area that may show through the view: those over the part of the unsigned
// area that the screen shows at the area's depth. area(x, y) is the world point of an unsigned
// area point; the tiles off that part would all fail projection, so the picture is the same as
// trying each tile, at a cost that follows the screen rather than the area.
std::array<TileSpan, 2> TilesInView(const CameraView& camera, const Frame& frame, Vec2 sign,
                                    Vec2 pivotOffset, const Tiling& columns, const Tiling& rows) {
    const std::array<TileSpan, 2> all{TileSpan{0, columns.Count - 1}, TileSpan{0, rows.Count - 1}};
    const double depth = static_cast<double>(frame.Origin.z) - camera.Eye.z;
    if (depth < camera.NearClip) return {TileSpan{}, TileSpan{}};  // nearer than the near clip
    // The screen's half-size in world units at that depth.
    const double scale = std::fabs(camera.HalfHeightAt(static_cast<float>(depth))) / Screen::HEIGHT;
    const double halfX = camera.ScreenSize.x * scale, halfY = camera.ScreenSize.y * scale;
    // World offsets from the origin back to local axes: the inverse of the frame's 2 x 2 part.
    const double a = frame.AxisX.x, b = frame.AxisX.y, c = frame.AxisY.x, d = frame.AxisY.y;
    const double det = a * d - b * c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12 || !std::isfinite(halfX + halfY)) return all;
    constexpr double FAR = std::numeric_limits<double>::infinity();
    double lowX = FAR, highX = -FAR, lowY = FAR, highY = -FAR;
    for (double cornerX : {-halfX, halfX}) {
        for (double cornerY : {-halfY, halfY}) {
            const double wx = camera.Eye.x + cornerX - frame.Origin.x;
            const double wy = camera.Eye.y + cornerY - frame.Origin.y;
            const double lx = (d * wx - c * wy) / det, ly = (-b * wx + a * wy) / det;
            // Local to the unsigned area: local = sign * (area - pivotOffset).
            const double x = lx * sign.x + pivotOffset.x, y = ly * sign.y + pivotOffset.y;
            lowX = std::min(lowX, x), highX = std::max(highX, x);
            lowY = std::min(lowY, y), highY = std::max(highY, y);
        }
    }
    return {TilesOver(lowX, highX, columns), TilesOver(lowY, highY, rows)};
}

}  // namespace

Vec2 SpriteRenderer::Size() const {
    if (_hasSize) return _size;
    return _sprite ? _sprite->Size() : Vec2{};
}

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    // Frames of one strip share their size and pivot: an animation leaves the box as it is.
    const bool sameBox = sprite && _sprite && (_hasSize || sprite->Size() == _sprite->Size()) &&
                         sprite->Pivot() == _sprite->Pivot();
    _sprite = std::move(sprite);
    if (!sameBox) BoxChanged();
}

void SpriteRenderer::SetSize(Vec2 size) {
    if (_hasSize && size == _size) return;
    _size = size;
    _hasSize = true;
    BoxChanged();
}

Vec2 SpriteRenderer::LocalMin() const {
    Vec2 size = Size();
    Vec2 pivot = _sprite ? _sprite->Pivot() : Vec2{0.5f, 0.5f};
    return {-pivot.x * size.x, -pivot.y * size.y};
}

Bounds SpriteRenderer::Bounds() const {
    Frame frame = FrameOf(Owner());
    Vec2 min = LocalMin();
    Vec2 max = min + Size();
    Vec3 corners[4] = {frame.At(min.x, min.y), frame.At(max.x, min.y), frame.At(max.x, max.y),
                       frame.At(min.x, max.y)};
    Vec3 low = corners[0], high = corners[0];
    for (const Vec3& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
    }
    return Engine::Bounds::FromMinMax(low, high);
}

const Image* SpriteRenderer::BatchImage() const {
    return _sprite ? _sprite->GetImage().get() : nullptr;
}

bool SpriteRenderer::MayShow(const CameraView& camera) const {
    if (!_sprite || !_sprite->GetImage()) return false;
    Engine::Bounds box = Bounds();
    return BoxMayShow(camera, box.Min(), box.Max());
}

bool SpriteRenderer::AppendTo(DrawList& list, const CameraView& camera) const {
    if (!_sprite || !_sprite->GetImage()) return false;
    Vec2 size = Size();
    Vec2 drawn{std::fabs(size.x), std::fabs(size.y)};
    Vec2 tile = _drawMode == SpriteDrawMode::Tiled ? _sprite->Size() : drawn;
    if (drawn.x <= 0.0f || drawn.y <= 0.0f || tile.x <= 0.0f || tile.y <= 0.0f) return false;
    Tiling columns = TileAxis(drawn.x, tile.x);
    Tiling rows = TileAxis(drawn.y, tile.y);
    while (static_cast<int64_t>(columns.Count) * rows.Count > MAX_TILES) {
        columns = TileAxis(drawn.x, columns.Length * 2.0f);
        rows = TileAxis(drawn.y, rows.Length * 2.0f);
    }

    const Image& image = *_sprite->GetImage();
    PixelRect rect = _sprite->Rect();
    float u0 = static_cast<float>(rect.x) / image.Width();
    float uSpan = static_cast<float>(rect.width) / image.Width();
    float vBottom = static_cast<float>(rect.y + rect.height) / image.Height();
    float vSpan = static_cast<float>(rect.height) / image.Height();

    // Tiles are laid in an unsigned area from its first corner; the signs of the size mirror
    // the area about the pivot.
    Frame frame = FrameOf(Owner());
    Vec2 pivot = _sprite->Pivot();
    Vec2 sign{Sign(size.x), Sign(size.y)};
    auto local = [&](float x, float y) {
        return frame.At(sign.x * (x - pivot.x * drawn.x), sign.y * (y - pivot.y * drawn.y));
    };
    bool any = false;
    std::array<Vec2, 4> screen;
    const Vec2 pivotOffset{pivot.x * drawn.x, pivot.y * drawn.y};
    const auto [across, up] = TilesInView(camera, frame, sign, pivotOffset, columns, rows);
    for (int row = up.First; row <= up.Last; ++row) {
        float y0 = row * rows.Length;
        float y1 = std::min(y0 + rows.Length, drawn.y);
        float vTop = vBottom - vSpan * (y1 - y0) / rows.Length;
        for (int column = across.First; column <= across.Last; ++column) {
            float x0 = column * columns.Length;
            float x1 = std::min(x0 + columns.Length, drawn.x);
            float u1 = u0 + uSpan * (x1 - x0) / columns.Length;
            std::array<Vec3, 4> world{local(x0, y0), local(x1, y0), local(x1, y1), local(x0, y1)};
            if (!ProjectQuad(camera, world, screen)) continue;
            list.AddQuad(_sprite->GetImage(), screen,
                         {Vec2{u0, vBottom}, Vec2{u1, vBottom}, Vec2{u1, vTop}, Vec2{u0, vTop}},
                         GetColor());
            any = true;
        }
    }
    return any;
}

}  // namespace Engine
