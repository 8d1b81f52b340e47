#pragma once
// The draw list of one frame: textured (or plain) triangles in logical screen coordinates
// (origin bottom-left, y up), grouped into batches that share one image. Consecutive quads with
// the same image extend the same batch, so a backend issues one draw call per batch.
//
// Opaque quads side by side that cover the screen's whole width over a band of its height hide
// what was drawn before them there: the list drops the quads inside the band and cuts unrotated
// ones that show on one side of it down to that side (a backdrop behind a backdrop). When the
// band is the whole screen, it says that what it starts with covers the screen. It looks at
// unrotated quads of pictures without transparent pixels, with an opaque tint, at least half the
// screen's height.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/math.h"
#include "engine/screen.h"

namespace Engine {

struct DrawVertex {
    Vec2 Position;  // logical screen coordinates
    Vec2 Uv;        // 0..1 across the image, v from the image's top
    Color Tint;
    bool operator==(const DrawVertex&) const = default;
};

struct DrawBatch {
    std::shared_ptr<const Image> Texture;  // nullptr: plain colour
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
};

class DrawList {
public:
    void Clear();
    // The logical screen that covering quads must cover (default WIDTH x HEIGHT); kept by Clear.
    void SetScreenSize(Vec2 size) { _screenSize = size; }
    // A quad: corners and their image coordinates in the order bottom-left, bottom-right,
    // top-right, top-left. A null image draws the plain colour.
    void AddQuad(const std::shared_ptr<const Image>& image, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Color tint);

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    // Three indices per triangle into Vertices().
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }
    size_t QuadCount() const { return _vertices.size() / 4; }
    // Whether the first quads hide the whole screen, so that nothing behind them need be drawn.
    bool StartsWithCover() const { return _startsWithCover; }

private:
    // An opaque, unrotated quad at least half the screen's height: its place in the list and
    // the part of the screen it covers; or a band of the screen's height covered from a quad on.
    struct Strip {
        size_t Quad = 0;
        float Left = 0.0f, Right = 0.0f, Bottom = 0.0f, Top = 0.0f;
    };
    enum class Fate { Keep, Drop };

    bool AsStrip(const Image* image, const std::array<Vec2, 4>& corners, Color tint,
                 Strip& strip) const;
    // The band that the newest run of strips covers over the screen's whole width, if any.
    std::optional<Strip> CoveredBand() const;
    // Drops the quads before the band's first one that it hides, and cuts unrotated ones that
    // show on one side of it down to that side.
    void HideBehind(const Strip& band);
    Fate FateBehind(size_t quad, const Strip& band);
    void Compact(const std::vector<bool>& dropped);

    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    std::vector<DrawBatch> _batches;
    std::vector<Strip> _strips;  // the newest few
    Vec2 _screenSize{static_cast<float>(Screen::WIDTH), static_cast<float>(Screen::HEIGHT)};
    bool _startsWithCover = false;
};

}  // namespace Engine
