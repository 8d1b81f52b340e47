/*
 * Words a message only when it is needed and draws it as up to three quads. SetText and Refit mark
 * the words as out of date; GetText and AppendTo go through Reword, which compares that mark with
 * the language generation. AppendTo then appends shadow, outline and glyphs in that order, so that
 * each lies over the one before.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/language.h"

namespace Engine {
namespace {

// In a length of 100, content of 40 starts 0, 30 or 60 past min for modes 0, 1 and 2. Longer
// content makes the difference negative and spills over, on both sides when centred.
float AlignedStart(float min, float length, float content, int mode) {
    // mode 0: at the start, 1: centred, 2: at the end.
    return min + (length - content) * 0.5f * static_cast<float>(mode);
}

// Rounds to a whole output pixel, so that the rasterised glyphs land on the pixel grid and are not
// blurred by a fraction.
float Snap(float logical, float outputScale) {
    return std::round(logical * outputScale) / outputScale;
}

Vec2 PixelSize(const Image& image, float outputScale) {
    return Vec2{static_cast<float>(image.Width()), static_cast<float>(image.Height())} /
           outputScale;
}

}  // namespace

const std::shared_ptr<const Image>& Text::Rendering(const TextKey& key, TextKey& heldKey,
                                                    std::shared_ptr<const Image>& held) {
    // The widget's pointer keeps the picture alive, since the cache holds only weak ones. A null
    // result is held as well, so a failed rendering is not tried again until the key changes.
    if (!(key == heldKey)) {
        held = TextCache::Render(key);
        heldKey = key;
    }
    return held;
}

const std::string& Text::GetText() const {
    Reword();
    return _text;
}

void Text::SetText(Message text, Fit fit) {
    // Setting an unchanged text again costs no new words. Two fits cannot be compared, so passing
    // one always refits.
    if (!fit && text == _message && _wordedIn == Language::Generation()) return;
    _message = std::move(text);
    if (fit) _fit = std::move(fit);
    Refit();
}

void Text::Reword() const {
    if (_wordedIn == Language::Generation()) return;
    // Marked before the fit runs, so a fit that calls GetText returns at the check above and does
    // not recurse.
    _wordedIn = Language::Generation();
    std::string words = _message.Words();
    // The fit sets the size: a widget's own setting, as a caller's assignment of FontSize is.
    _text = _fit ? _fit(const_cast<Text&>(*this), words) : std::move(words);
}

Vec2 Text::PreferredSize() const { return SizeOf(GetText()); }

Vec2 Text::SizeOf(const std::string& words) const {
    return TextCache::Measure(words, Font, static_cast<int>(std::lround(FontSize)));
}

void Text::AppendTo(DrawList& list, const WidgetFrame& frame) {
    Reword();
    if (_text.empty()) return;
    float outputScale = frame.Output.Scale();
    float pixelsPerReference = frame.Scale * outputScale;
    TextKey key{_text, Font, static_cast<int>(std::lround(FontSize * pixelsPerReference)), 0,
                Align};
    const auto& glyphs = Rendering(key, _glyphsKey, _glyphs);
    if (!glyphs) return;

    Vec2 size = PixelSize(*glyphs, outputScale);
    const ScreenRect& rect = frame.Rect;
    // Vertical modes run top to bottom while y grows upward: Top puts the block at the end.
    int verticalMode = 2 - static_cast<int>(Vertical);
    Vec2 origin{
        Snap(AlignedStart(rect.Min.x, rect.Size.x, size.x, static_cast<int>(Align)), outputScale),
        Snap(AlignedStart(rect.Min.y, rect.Size.y, size.y, verticalMode), outputScale)};

    const std::shared_ptr<const Image>* behind = &glyphs;
    ScreenRect behindRect{origin, size};
    if (OutlineWidth > 0.0f && OutlineColor.a > 0.0f) {
        // At least 1 pixel, so a thin outline does not round away on a small output.
        key.Outline = std::max(1, static_cast<int>(std::lround(OutlineWidth * pixelsPerReference)));
        if (const auto& outline = Rendering(key, _outlineKey, _outline)) {
            Vec2 outlineSize = PixelSize(*outline, outputScale);
            behind = &outline;
            // The outline's picture is larger than the glyphs', so it moves back by half the
            // excess on each axis to stay centred on them.
            behindRect = {origin - (outlineSize - size) * 0.5f, outlineSize};
        }
    }
    // With an outline the shadow is cast from its picture, and so has the full outlined shape.
    if (ShadowColor.a > 0.0f)
        AppendRectQuad(list, *behind,
                       {behindRect.Min + ShadowOffset * frame.Scale, behindRect.Size}, ShadowColor);
    if (behind != &glyphs) AppendRectQuad(list, *behind, behindRect, OutlineColor);
    AppendRectQuad(list, glyphs, {origin, size}, GetColor());
}

}  // namespace Engine
