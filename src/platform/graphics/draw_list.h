#pragma once
// The draw list of one frame: textured (or plain) triangles in logical screen coordinates
// (origin bottom-left, y up), grouped into batches that share one image. Consecutive quads with
// the same image extend the same batch, so a backend issues one draw call per batch.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/math.h"

namespace Engine {

struct DrawVertex {
    Vec2 Position;  // logical screen coordinates
    Vec2 Uv;        // 0..1 across the image, v from the image's top
    Color Tint;
};

struct DrawBatch {
    std::shared_ptr<const Image> Texture;  // nullptr: plain colour
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
};

class DrawList {
public:
    void Clear();
    // A quad: corners and their image coordinates in the order bottom-left, bottom-right,
    // top-right, top-left. A null image draws the plain colour.
    void AddQuad(const std::shared_ptr<const Image>& image, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Color tint);

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    // Three indices per triangle into Vertices().
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }
    size_t QuadCount() const { return _vertices.size() / 4; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    std::vector<DrawBatch> _batches;
};

}  // namespace Engine
