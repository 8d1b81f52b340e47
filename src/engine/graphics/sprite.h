#pragma once
// Sprites: a rectangle of an image with a pivot and a pixels-per-unit scale, and the store that
// loads them by resource path ("Images/Goals/Map", without extension).
//
// A picture may carry a sidecar "<path>.json" {"frames": N, "pivotX": 0.5, "pivotY": 0.0}: the
// picture is then a horizontal strip of N frames of equal width, and every frame gets that pivot.
// Without a sidecar a picture is one frame with its pivot at the centre.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/math.h"

namespace Engine {

// An axis-aligned box by its centre and half-extents, in world units.
struct Bounds {
    Vec3 Center;
    Vec3 Extents;  // half the size on each axis

    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }
    Vec3 Size() const { return Extents * 2.0f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    // The smallest box holding both points.
    static Bounds FromMinMax(Vec3 min, Vec3 max);
};

// A rectangle of pixels inside an image; x and y from the image's top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Sprite {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 50.0f;

    // pivot: 0..1 across the frame, (0, 0) its bottom-left corner, (0.5, 0.5) its centre.
    Sprite(std::shared_ptr<const Image> image, PixelRect rect, Vec2 pivot,
           float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, std::string name = {});
    // The whole image as one sprite with its pivot at the centre.
    static std::shared_ptr<const Sprite> Whole(std::shared_ptr<const Image> image,
                                               float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT);

    const std::shared_ptr<const Image>& GetImage() const { return _image; }
    PixelRect Rect() const { return _rect; }
    Vec2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Name() const { return _name; }
    // World size of the frame: its pixel size divided by the pixels per unit.
    Vec2 Size() const;
    // The frame's box around its pivot, in the sprite's own units (z extent 0).
    Engine::Bounds Bounds() const;

private:
    std::shared_ptr<const Image> _image;
    PixelRect _rect;
    Vec2 _pivot;
    float _pixelsPerUnit;
    std::string _name;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// The sprite store. Loads go through Resources (".png" below the resource root) and are cached
// by path (under the resource root they came from) until ForgetUnused finds that only the cache
// holds them; a missing picture is absent (nullptr, no error), an unreadable one is absent with
// an error line.
class Sprites {
public:
    // The picture at path; for a sheet, its first frame.
    static SpritePtr Load(std::string_view path);
    // Every frame of the sheet at path, left to right; one entry for a picture without sidecar;
    // empty when the picture is missing.
    static std::vector<SpritePtr> LoadSheet(std::string_view path);
    // The frames of a loaded picture as its sidecar's JSON text (absent for none) lays them out;
    // a broken sidecar is logged and the picture read as one frame. path names it in messages.
    static std::vector<SpritePtr> SliceSheet(const std::shared_ptr<const Image>& image,
                                             const std::optional<std::string>& sidecar,
                                             std::string_view path);
    // Forgets every cached picture (after the resource root changes).
    static void ClearCache();
    // Forgets the pictures that nothing outside the cache holds (no sprite of the sheet, nor its
    // image): the render service calls it once a newly opened scene is drawn, so that a scene
    // keeps only its own pictures. A later load reads the file again. Missing pictures stay
    // known, so that they are not reported again.
    static void ForgetUnused();
};

}  // namespace Engine
