#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace AssetGen {

// An ARGB picture with its cairo context; owns both.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return _cr; }
    cairo_surface_t* Surface() const { return _surface; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // The picture as PNG file bytes; the same pixels always give the same bytes.
    std::vector<unsigned char> EncodePng() const;

private:
    void Release();

    int _width = 0;
    int _height = 0;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _cr = nullptr;
};

// Draws one frame of an animation into a frame-sized area whose origin is the frame's top left.
using FramePainter = std::function<void(cairo_t* cr, int frame)>;

// A horizontal strip of `frames` equal frames, each clipped to its own cell.
Canvas DrawStrip(int frames, int frameWidth, int frameHeight, const FramePainter& paint);

// Runs `paint` once per copy of a picture repeated every periodX (and periodY, when not 0)
// pixels, so that anything crossing an edge comes back in on the other side.
void Wrapped(cairo_t* cr, double periodX, double periodY, const std::function<void()>& paint);

}  // namespace AssetGen
