#pragma once
// A sprite drawn at its object's transform (position, rotation about z, scale; a negative scale
// mirrors), placed by the sprite's pivot.
//
// Drawn size: the sprite's own world size until SetSize is called. In Simple mode the sprite is
// stretched over the drawn size; in Tiled mode it repeats at its own size from the drawn area's
// bottom-left corner, the last column and row cut to fit. A negative width or height draws the
// area mirrored about the pivot.
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple = 0, Tiled = 1 };

class SpriteRenderer : public Renderer {
    SKIPMOOR_COMPONENT(SpriteRenderer)
public:
    // More tiles than this in one renderer are drawn larger so that the count stays below it.
    static constexpr int MAX_TILES = 16384;

    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : _sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // Drawn width and height in the object's units (before its scale); (0, 0) with no sprite.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    bool HasSetSize() const { return _hasSize; }

    // The world box of the drawn area, through the object's transform (z extent 0).
    Engine::Bounds Bounds() const;
    std::optional<Engine::Bounds> WorldBox() const override { return Bounds(); }

    bool AppendTo(DrawList& list, const CameraView& camera) const override;
    bool MayShow(const CameraView& camera) const override;
    const Image* BatchImage() const override;

private:
    // The drawn area's corners in the object's local space, for the drawn size.
    Vec2 LocalMin() const;

    SpritePtr _sprite;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size;
    bool _hasSize = false;
};

}  // namespace Engine
