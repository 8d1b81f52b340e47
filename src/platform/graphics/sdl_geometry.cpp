/*
 * Turns a draw list into SDL geometry calls. Every vertex is converted once, position and colour
 * alike, into a single array, and each batch then draws its own range of indices into that array.
 * Since the indices address the whole array, a batch can be left out without renumbering the
 * others.
 */
#include "platform/graphics/sdl_geometry.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
// 0.5 scales to 127.5 and becomes 128; anything above 1 ends at 255 instead of overflowing the
// eight bits.
Uint8 Channel(float value) {
    // Never negative, so adding a half and truncating rounds to nearest.
    const float scaled = std::clamp(value, 0.0f, 1.0f) * 255.0f;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<Uint8>(scaled + 0.5f);
}
}  // namespace

SDL_Color ToSdlColor(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

size_t DrawBatches(
    SDL_Renderer* renderer, const DrawList& list, const std::function<Vec2(Vec2)>& toPixels,
    const std::function<SDL_Texture*(const std::shared_ptr<const Image>&)>& textureFor, bool& ok) {
    ok = true;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(list.Vertices().size());
    for (const DrawVertex& vertex : list.Vertices()) {
        Vec2 pixel = toPixels(vertex.Position);
        // SDL refuses image coordinates outside 0..1, even by a rounding error.
        SDL_FPoint uv{std::clamp(vertex.Uv.x, 0.0f, 1.0f), std::clamp(vertex.Uv.y, 0.0f, 1.0f)};
        vertices.push_back({{pixel.x, pixel.y}, ToSdlColor(vertex.Tint), uv});
    }
    const std::vector<int>& indices = list.Indices();
    size_t calls = 0;
    for (const DrawBatch& batch : list.Batches()) {
        SDL_Texture* texture = textureFor(batch.Texture);
        // A batch without an image goes on with a null texture and is drawn in plain colour.
        if (batch.Texture && !texture) continue;
        if (SDL_RenderGeometry(renderer, texture, vertices.data(),
                               static_cast<int>(vertices.size()), indices.data() + batch.FirstIndex,
                               static_cast<int>(batch.IndexCount)) != 0) {
            // A refused batch does not stop the later ones and still counts as a call.
            ok = false;
        }
        ++calls;
    }
    return calls;
}

}  // namespace Engine
