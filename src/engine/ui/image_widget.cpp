/*
 * Draws a widget as a single tinted quad, with the state's sprite taking precedence over the
 * widget's own. AppendTo settles the drawn area first and the texture span second, so Cover crops
 * to the shape that DrawnRect returned. With PreserveAspect also on, that shape is already the
 * sprite's and there is nothing left to crop.
 */
#include "engine/ui/image_widget.h"

#include <algorithm>

namespace Engine {

namespace {

// Narrows a picture's texture span to the middle part that has the shape of the area.
void CropToCover(Vec2 area, const PixelRect& picture, Vec2& uvTopLeft, Vec2& uvBottomRight) {
    Vec2 span = uvBottomRight - uvTopLeft;
    if (area.x <= 0.0f || area.y <= 0.0f || picture.width <= 0 || picture.height <= 0) return;
    // Above 1 the area is relatively wider than the picture: its top and bottom are cut.
    float keep = (area.x / area.y) /
                 (static_cast<float>(picture.width) / static_cast<float>(picture.height));
    // A 200 x 100 area over a square picture gives keep = 2: half the height is kept and a quarter
    // is cut from the top and from the bottom.
    Vec2 kept = keep < 1.0f ? Vec2{span.x * keep, span.y} : Vec2{span.x, span.y / keep};
    Vec2 cut = (span - kept) * 0.5f;
    uvTopLeft += cut;
    uvBottomRight -= cut;
}

}  // namespace

void ImageWidget::SetStateLook(Color tint, SpritePtr sprite) {
    _stateTint = tint;
    _stateSprite = std::move(sprite);
}

ScreenRect ImageWidget::DrawnRect(const ScreenRect& rect) const {
    const SpritePtr& sprite = Shown();
    if (!PreserveAspect || !sprite || sprite->Rect().width <= 0 || sprite->Rect().height <= 0)
        return rect;
    float aspect =
        static_cast<float>(sprite->Rect().width) / static_cast<float>(sprite->Rect().height);
    Vec2 size = rect.Size;
    // The axis with room to spare shrinks: a 64 x 32 sprite in a 100 x 100 rectangle has aspect 2,
    // so it becomes 100 x 50 with 25 free above and below.
    if (size.x > size.y * aspect) size.x = size.y * aspect;
    else size.y = size.x / aspect;
    return {rect.Center() - size * 0.5f, size};
}

void ImageWidget::AppendTo(DrawList& list, const WidgetFrame& frame) {
    Color tint = Multiply(GetColor(), _stateTint);
    if (tint.a <= 0.0f) return;
    ScreenRect drawn = DrawnRect(frame.Rect);
    const SpritePtr& sprite = Shown();
    if (!sprite) {
        AppendRectQuad(list, nullptr, drawn, tint);
        return;
    }
    const auto& image = sprite->GetImage();
    PixelRect pixels = sprite->Rect();
    // The sprite can be a part of a larger image, so its pixels are divided by the size of the
    // whole image; the floor of 1 avoids a division by zero.
    float width = static_cast<float>(std::max(image->Width(), 1));
    float height = static_cast<float>(std::max(image->Height(), 1));
    Vec2 uvTopLeft{static_cast<float>(pixels.x) / width, static_cast<float>(pixels.y) / height};
    Vec2 uvBottomRight{static_cast<float>(pixels.x + pixels.width) / width,
                       static_cast<float>(pixels.y + pixels.height) / height};
    if (Cover) CropToCover(drawn.Size, pixels, uvTopLeft, uvBottomRight);
    AppendRectQuad(list, image, drawn, tint, uvTopLeft, uvBottomRight);
}

}  // namespace Engine
