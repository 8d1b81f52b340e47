#pragma once
// A picture widget: a sprite stretched over its rectangle (or a plain colour without a sprite),
// optionally keeping the sprite's aspect ratio, either fitted whole and centred in the rectangle
// (PreserveAspect) or covering the whole rectangle with its overhang cut off evenly (Cover, for
// backdrops on screens of every shape).
//
// Named ImageWidget because Image is the engine's picture in memory.
#include "engine/graphics/sprite.h"
#include "engine/ui/widget.h"

namespace Engine {

class ImageWidget : public Widget {
    SKIPMOOR_COMPONENT(ImageWidget)
public:
    ImageWidget() = default;
    explicit ImageWidget(SpritePtr sprite) : _sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    bool PreserveAspect = false;
    bool Cover = false;
    // Pressed on, it keeps the pointer from the buttons below (a panel's background).
    bool BlocksPointers = true;

    // A look laid over the widget's own by a button's state: a tint that multiplies its colour
    // and a sprite that replaces its own while set.
    void SetStateLook(Color tint, SpritePtr sprite);

    // The drawn area inside a rectangle: the rectangle, or the sprite's shape fitted into it.
    ScreenRect DrawnRect(const ScreenRect& rect) const;
    void AppendTo(DrawList& list, const WidgetFrame& frame) override;
    bool BlocksPointer() const override { return BlocksPointers; }

private:
    const SpritePtr& Shown() const { return _stateSprite ? _stateSprite : _sprite; }

    SpritePtr _sprite;
    Color _stateTint;
    SpritePtr _stateSprite;
};

}  // namespace Engine
