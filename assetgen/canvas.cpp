/*
 * Wraps a cairo image surface and its drawing context in one movable owner, and adds helpers for
 * frame strips and seamless tiles. The constructor either yields a usable pair or throws, and
 * Release is the single place where the pair is freed. The helpers bracket each painter call with
 * save and restore, so a shift or clip never reaches the next call.
 */
#include "canvas.h"

#include <stdexcept>

namespace AssetGen {

Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
    // Cairo reports failure through a status instead of a null pointer, and a context made on a
    // failed surface carries that surface's error, so one test covers both. Release is called by
    // hand because a throwing constructor runs no destructor.
    if (cairo_status(_cr) != CAIRO_STATUS_SUCCESS) {
        Release();
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " cairo surface");
    }
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() { Release(); }

Canvas::Canvas(Canvas&& other) noexcept
    : _width(other._width), _height(other._height), _surface(other._surface), _cr(other._cr) {
    // Clearing the source leaves its destructor nothing to free; otherwise both objects would
    // destroy the same pair.
    other._surface = nullptr;
    other._cr = nullptr;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        Release();
        _width = other._width;
        _height = other._height;
        _surface = other._surface;
        _cr = other._cr;
        other._surface = nullptr;
        other._cr = nullptr;
    }
    return *this;
}

void Canvas::Release() {
    if (_cr != nullptr) cairo_destroy(_cr);
    if (_surface != nullptr) cairo_surface_destroy(_surface);
    _cr = nullptr;
    _surface = nullptr;
}

std::vector<unsigned char> Canvas::EncodePng() const {
    std::vector<unsigned char> bytes;
    // Finishes any pending drawing before the pixels are read.
    cairo_surface_flush(_surface);
    // Without captures the lambda converts to the C callback cairo expects; the output vector
    // travels through the closure pointer.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<unsigned char>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(_surface, append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}

Canvas DrawStrip(int frames, int frameWidth, int frameHeight, const FramePainter& paint) {
    Canvas canvas(frames * frameWidth, frameHeight);
    cairo_t* cr = canvas.Cr();
    for (int frame = 0; frame < frames; ++frame) {
        // A clip can only shrink, so without the restore the second frame would be cut to its
        // overlap with the first, which is empty. With 32-pixel frames, frame 2 starts at x = 64,
        // yet its painter still draws from 0.
        cairo_save(cr);
        cairo_translate(cr, frame * frameWidth, 0);
        cairo_rectangle(cr, 0, 0, frameWidth, frameHeight);
        cairo_clip(cr);
        paint(cr, frame);
        cairo_restore(cr);
    }
    return canvas;
}

// Repeats the painting one period to each side, so a shape crossing an edge reappears at the
// opposite one. With a period of 100, a shape spanning 85 to 105 also lands on -15 to 5. A periodY
// of 0 gives three passes, a positive one nine. Random values must be drawn before the call, or
// the copies would differ.
void Wrapped(cairo_t* cr, double periodX, double periodY, const std::function<void()>& paint) {
    const int rows = periodY > 0.0 ? 1 : 0;
    for (int dy = -rows; dy <= rows; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            cairo_save(cr);
            cairo_translate(cr, dx * periodX, dy * periodY);
            paint();
            cairo_restore(cr);
        }
    }
}

}  // namespace AssetGen
