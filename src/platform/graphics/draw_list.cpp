#include "platform/graphics/draw_list.h"

namespace Engine {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::AddQuad(const std::shared_ptr<const Image>& image,
                       const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       Color tint) {
    if (_batches.empty() || _batches.back().Texture.get() != image.get())
        _batches.push_back({image, _indices.size(), 0});
    int first = static_cast<int>(_vertices.size());
    for (size_t i = 0; i < 4; ++i) _vertices.push_back({corners[i], uvs[i], tint});
    for (int offset : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + offset);
    _batches.back().IndexCount += 6;
}

}  // namespace Engine
