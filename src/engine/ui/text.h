#pragma once
// A text widget: a UTF-8 string ("\n" breaks lines) in a font at a size in reference pixels,
// coloured, aligned inside its rectangle, with an optional outline and drop shadow for
// readability over the game. Text overflows its rectangle rather than wrapping or clipping.
//
// The text is a Message (engine/lang/message.h): its words are made again whenever the language
// changes, before the next drawing, and passed through the text's fit (a size that fits its box)
// when it has one.
//
// The string is rasterised at the output's pixel size when it, its font, its size or its
// outline changes; colour changes cost nothing (see TextCache).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/lang/language.h"
#include "engine/lang/message.h"
#include "engine/ui/text_cache.h"
#include "engine/ui/widget.h"

namespace Engine {

enum class VerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

class Text : public Widget {
    SKIPMOOR_COMPONENT(Text)
public:
    static constexpr const char* MAIN_FONT = "Fonts/Main";  // bold
    static constexpr const char* REGULAR_FONT = "Fonts/Regular";

    // Given a text's words, sets the widget's size (FontSize) for them and returns the lines to
    // show; it may measure with SizeOf.
    using Fit = std::function<std::string(Text& text, const std::string& words)>;

    Text() = default;
    explicit Text(Message text) { SetText(std::move(text)); }

    // The words shown, in the current language.
    const std::string& GetText() const;
    const Message& GetMessage() const { return _message; }
    // Shows a text, worded again whenever the language changes, and fitted each time by the fit
    // given here or, without one, by the one given last (a label keeps fitting its box). The
    // words are made when they are first asked for or drawn, so a text never shown is never
    // fitted.
    void SetText(Message text, Fit fit = {});
    // Words and fits the text again when it is next asked for or drawn (its box has changed, or
    // what its fit depends on).
    void Refit() { _wordedIn = Language::Generation() - 1; }

    std::string Font = MAIN_FONT;
    float FontSize = 32.0f;  // reference pixels
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    // An outline of this width (reference pixels) drawn around the glyphs; 0 for none.
    float OutlineWidth = 0.0f;
    Engine::Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // A copy of the glyphs drawn behind them at this offset (reference pixels, y up); fully
    // transparent for none.
    Vec2 ShadowOffset{2.0f, -2.0f};
    Engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};

    // The text's size in reference pixels at FontSize, without drawing.
    Vec2 PreferredSize() const;
    // The size other words would have in this font at FontSize.
    Vec2 SizeOf(const std::string& words) const;
    void AppendTo(DrawList& list, const WidgetFrame& frame) override;

private:
    // The picture for a key, reusing the one held when the key has not changed.
    static const std::shared_ptr<const Image>& Rendering(const TextKey& key, TextKey& heldKey,
                                                         std::shared_ptr<const Image>& held);

    // Words the message again when the language has changed since they were made.
    void Reword() const;

    Message _message;
    Fit _fit;
    mutable std::string _text;
    mutable uint64_t _wordedIn = 0;
    TextKey _glyphsKey;
    std::shared_ptr<const Image> _glyphs;
    TextKey _outlineKey;
    std::shared_ptr<const Image> _outline;
};

}  // namespace Engine
