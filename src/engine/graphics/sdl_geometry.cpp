/*
 * Turns a draw list into SDL calls, batch by batch in list order, along one of two ways that
 * DrawBatches picks from the target. The accelerated way converts all vertices once and lets each
 * batch index into them. The software way rebuilds quads from their four vertices and prefers a
 * rectangle fill or copy, where a picture already scaled, whole or as a band, replaces scaling by
 * SDL; other shapes become triangles. A refused SDL call only clears `ok`, and drawing goes on.
 */
#include "engine/graphics/sdl_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/prescaled_textures.h"
#include "engine/graphics/scaled_bands.h"
#include "engine/graphics/software_quads.h"

namespace Engine {

namespace {

Uint8 Channel(float value) {
    // Never negative, so adding a half and truncating rounds to nearest.
    const float scaled = std::clamp(value, 0.0f, 1.0f) * 255.0f;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<Uint8>(scaled + 0.5f);
}

SDL_Vertex ToSdlVertex(Vec2 pixel, Vec2 uv, SDL_Color tint) {
    // SDL refuses image coordinates outside 0..1, even by a rounding error.
    return {{pixel.x, pixel.y}, tint, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}};
}

// A missing image means plain colour, so the tint alone decides. The test is on the rounded byte:
// an alpha of 0.999 has become 255 and counts as opaque.
bool Opaque(const Image* image, SDL_Color tint) {
    return tint.a == 255 && (!image || image->IsOpaque());
}

SDL_BlendMode BlendFor(const Image* image, SDL_Color tint) {
    return Opaque(image, tint) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// One call per batch; blending is off only when every quad of the batch is opaque.
size_t DrawAccelerated(const SdlDrawTarget& target, const DrawList& list, bool& ok) {
    std::vector<SDL_Vertex> vertices;
    // All vertices are converted at once, not batch by batch, because the indices count from the
    // start of the list.
    vertices.reserve(list.Vertices().size());
    for (const DrawVertex& vertex : list.Vertices())
        vertices.push_back(
            ToSdlVertex(target.ToPixels(vertex.Position), vertex.Uv, ToSdlColor(vertex.Tint)));
    const std::vector<int>& indices = list.Indices();
    size_t calls = 0;
    for (const DrawBatch& batch : list.Batches()) {
        SDL_Texture* texture = target.TextureFor(batch.Texture);
        if (batch.Texture && !texture) continue;
        const int* first = indices.data() + batch.FirstIndex;
        // One translucent corner is enough to blend the whole batch, since a call has a single
        // blend mode.
        bool opaque = std::all_of(first, first + batch.IndexCount, [&](int index) {
            return Opaque(batch.Texture.get(), vertices[index].color);
        });
        SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // SDL takes the blend mode from the texture when there is one and from the renderer's draw
        // state otherwise.
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        else SDL_SetRenderDrawBlendMode(target.Renderer, blend);
        if (SDL_RenderGeometry(target.Renderer, texture, vertices.data(),
                               static_cast<int>(vertices.size()), first,
                               static_cast<int>(batch.IndexCount)) != 0) {
            ok = false;
        }
        ++calls;
    }
    return calls;
}

// Quad by quad through the software renderer's cheapest way.
class SoftwareQuadDrawer {
public:
    explicit SoftwareQuadDrawer(const SdlDrawTarget& target) : _target(target) {}

    // Draws one quad of the image (nullptr: plain colour) through its texture.
    bool Draw(const Image* image, SDL_Texture* texture, const PixelQuad& quad, SDL_Color tint) {
        ++_calls;
        SDL_BlendMode blend = BlendFor(image, tint);
        int width = image ? image->Width() : 1, height = image ? image->Height() : 1;
        RectCopy copy;
        if (!AsRectCopy(quad, width, height, copy))
            return DrawTriangles(image, texture, quad, tint, blend);
        if (copy.Width == 0 || copy.Height == 0) return true;
        if (texture) return CopyRect(image, texture, quad, copy, tint, blend);
        SDL_Rect destination{copy.X, copy.Y, copy.Width, copy.Height};
        SDL_SetRenderDrawBlendMode(_target.Renderer, blend);
        SDL_SetRenderDrawColor(_target.Renderer, tint.r, tint.g, tint.b, tint.a);
        return SDL_RenderFillRect(_target.Renderer, &destination) == 0;
    }
    size_t Calls() const { return _calls; }

private:
    // A copy of the texture: made once as drawn (scaled, tinted, mirrored) when that is kept,
    // else scaled (cut to the screen first), tinted and mirrored by SDL as it copies.
    bool CopyRect(const Image* image, SDL_Texture* texture, const PixelQuad& quad, RectCopy copy,
                  SDL_Color tint, SDL_BlendMode blend) {
        SDL_Rect source{copy.SourceX, copy.SourceY, copy.SourceWidth, copy.SourceHeight};
        SDL_Rect destination{copy.X, copy.Y, copy.Width, copy.Height};
        const CopyLook look{tint.r, tint.g, tint.b, copy.FlipX, copy.FlipY};
        const bool scaled = copy.SourceWidth != copy.Width || copy.SourceHeight != copy.Height;
        // The look holds colour and mirroring but not alpha, so a picture that fades keeps using
        // the same made texture.
        if (scaled || !look.Plain()) {
            if (SDL_Texture* made = Prescaled(image, texture, source, copy, look)) {
                // The colour is already in the made pixels; giving it again would tint twice. Only
                // the alpha is still to apply.
                Tint(made, {255, 255, 255, tint.a}, blend);
                return SDL_RenderCopy(_target.Renderer, made, &source, &destination) == 0;
            }
            const SDL_Rect& screen = _target.Screen;
            // Cutting comes after the search for a made texture, which holds the whole copy. It
            // can change source and destination, so both rectangles are built again below.
            ClipScaledCopy(copy, {screen.x, screen.y, screen.w, screen.h});
            if (copy.Width == 0 || copy.Height == 0) return true;
            destination = {copy.X, copy.Y, copy.Width, copy.Height};
            source = {copy.SourceX, copy.SourceY, copy.SourceWidth, copy.SourceHeight};
            // `scaled` was settled before the cut and describes the whole quad. When a band is
            // found, `source` is rewritten to lie in the band; when none is, it has to stay as it
            // is for the picture itself.
            SDL_Texture* band =
                scaled ? Band(image, texture, quad, copy, destination, source) : nullptr;
            if (band) texture = band;
        }
        // Bands are looked up without a tint, so it is applied here to a band as to the picture
        // itself.
        Tint(texture, tint, blend);
        const int flip =
            (copy.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (copy.FlipY ? SDL_FLIP_VERTICAL : 0);
        if (flip == SDL_FLIP_NONE)
            return SDL_RenderCopy(_target.Renderer, texture, &source, &destination) == 0;
        return SDL_RenderCopyEx(_target.Renderer, texture, &source, &destination, 0.0, nullptr,
                                static_cast<SDL_RendererFlip>(flip)) == 0;
    }

    // The band of a picture scaled over the screen when one is kept for its placement, with the
    // part of it that draws the destination in `source`; nullptr when none is (nor for mirrored
    // copies).
    SDL_Texture* Band(const Image* image, SDL_Texture* texture, const PixelQuad& quad,
                      const RectCopy& copy, const SDL_Rect& destination, SDL_Rect& source) {
        if (!_target.Bands || copy.FlipX || copy.FlipY) return nullptr;
        const auto& p = quad.Corners;
        const auto& uv = quad.Uvs;
        ScaledBands::Placement place;
        // The placement comes from the quad's own corners, not from the cut copy, so cutting does
        // not change it. With 800 texels, u from 0.25 to 0.75 over x from 100 to 900 gives 800 /
        // (0.5 * 800) = 2, and the origin below is 100 - 0.25 * 800 * 2 = -300, where texel 0
        // would land.
        place.ScaleX =
            (p[1].x - p[0].x) / ((uv[1].x - uv[0].x) * static_cast<float>(image->Width()));
        place.ScaleY =
            (p[0].y - p[3].y) / ((uv[0].y - uv[3].y) * static_cast<float>(image->Height()));
        place.OriginX = p[0].x - uv[0].x * static_cast<float>(image->Width()) * place.ScaleX;
        place.OriginY = p[3].y - uv[3].y * static_cast<float>(image->Height()) * place.ScaleY;
        // A quad that spans no texels divides by zero above; the finite test catches the infinity
        // or NaN, which a comparison with zero alone could let through.
        if (!std::isfinite(place.ScaleX) || !std::isfinite(place.ScaleY) || place.ScaleX <= 0.0f ||
            place.ScaleY <= 0.0f)
            return nullptr;
        return _target.Bands->Find(image->Id(), texture, place, _target.Screen, destination,
                                   source);
    }

    // The texture made at the drawn size and look when one is kept (then the source is all of
    // it); nullptr when none is.
    SDL_Texture* Prescaled(const Image* image, SDL_Texture* texture, SDL_Rect& source,
                           const RectCopy& copy, CopyLook look) {
        if (!_target.Prescaled) return nullptr;
        SDL_Texture* made =
            _target.Prescaled->Find(image->Id(), texture, source, copy.Width, copy.Height, look);
        if (made) source = {0, 0, copy.Width, copy.Height};
        return made;
    }

    // All the modulation is set on each use because it stays on a texture between draws, and one
    // texture can serve quads of different tints.
    static void Tint(SDL_Texture* texture, SDL_Color tint, SDL_BlendMode blend) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
    }

    bool DrawTriangles(const Image* image, SDL_Texture* texture, const PixelQuad& quad,
                       SDL_Color tint, SDL_BlendMode blend) {
        _pieces.clear();
        SplitForSoftwareBlit(quad, image ? std::max(image->Width(), image->Height()) : 1, _pieces);
        _vertices.clear();
        // Each piece gives triangles 0-1-2 and 0-2-3, six vertices in order, which is why the call
        // below passes no indices.
        for (const PixelQuad& piece : _pieces)
            for (int corner : {0, 1, 2, 0, 2, 3})
                _vertices.push_back(ToSdlVertex(piece.Corners[corner], piece.Uvs[corner], tint));
        if (texture) {
            // The tint travels in the vertices; the texture's own modulation stays neutral.
            Tint(texture, {255, 255, 255, 255}, blend);
        } else {
            SDL_SetRenderDrawBlendMode(_target.Renderer, blend);
        }
        return SDL_RenderGeometry(_target.Renderer, texture, _vertices.data(),
                                  static_cast<int>(_vertices.size()), nullptr, 0) == 0;
    }

    const SdlDrawTarget& _target;
    // Kept between quads so their storage is reused; each use clears them first.
    std::vector<PixelQuad> _pieces;
    std::vector<SDL_Vertex> _vertices;
    size_t _calls = 0;
};

size_t DrawSoftware(const SdlDrawTarget& target, const DrawList& list, bool& ok) {
    const std::vector<DrawVertex>& vertices = list.Vertices();
    SoftwareQuadDrawer drawer(target);
    for (const DrawBatch& batch : list.Batches()) {
        SDL_Texture* texture = target.TextureFor(batch.Texture);
        if (batch.Texture && !texture) continue;
        // The indices themselves are not read: quad n is taken to own vertices 4n to 4n + 3 and
        // indices 6n to 6n + 5. A batch with first index 12 and 18 indices is quads 2, 3 and 4,
        // made of vertices 8 to 19.
        size_t firstQuad = batch.FirstIndex / 6;
        for (size_t quad = firstQuad; quad < firstQuad + batch.IndexCount / 6; ++quad) {
            PixelQuad pixels;
            for (size_t corner = 0; corner < 4; ++corner) {
                const DrawVertex& vertex = vertices[quad * 4 + corner];
                pixels.Corners[corner] = target.ToPixels(vertex.Position);
                pixels.Uvs[corner] = vertex.Uv;
            }
            SDL_Color tint = ToSdlColor(vertices[quad * 4].Tint);
            if (!drawer.Draw(batch.Texture.get(), texture, pixels, tint)) ok = false;
        }
    }
    return drawer.Calls();
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// `ok` starts as true here and the two ways only ever set it to false, so one failure is kept
// through later successes.
size_t DrawBatches(const SdlDrawTarget& target, const DrawList& list, bool& ok) {
    ok = true;
    return target.Rasteriser == SdlRasteriser::Software ? DrawSoftware(target, list, ok)
                                                        : DrawAccelerated(target, list, ok);
}

}  // namespace Engine
