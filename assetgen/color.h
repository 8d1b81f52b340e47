#pragma once

#include <cstdint>

namespace AssetGen {

// A colour with straight (not premultiplied) components in 0..1.
struct Color {
    double R = 0.0;
    double G = 0.0;
    double B = 0.0;
    double A = 1.0;
};

// Colour from 0xRRGGBB, opaque unless an alpha is given.
constexpr Color Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Linear blend: t = 0 gives a, t = 1 gives b.
constexpr Color Mix(Color a, Color b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
            a.A + (b.A - a.A) * t};
}

constexpr Color WithAlpha(Color c, double alpha) { return {c.R, c.G, c.B, alpha}; }
constexpr Color Lighter(Color c, double t) { return Mix(c, {1.0, 1.0, 1.0, c.A}, t); }
constexpr Color Darker(Color c, double t) { return Mix(c, {0.0, 0.0, 0.0, c.A}, t); }

}  // namespace AssetGen
