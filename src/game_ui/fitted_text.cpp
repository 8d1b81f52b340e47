/*
 * Fits label texts to their boxes by wrapping them at spaces and searching for a font size. Show
 * gives the Text its words together with a callback into Lines, which sets the size and remembers
 * the scale and box it worked with. AppendTo compares these with the frame being drawn and asks
 * the Text for a refit when either has changed. The text scale is shared by all labels, so a new
 * value reaches each at its next AppendTo.
 */
#include "game_ui/fitted_text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

namespace {

float textScale = 1.0f;

// The text broken at its spaces into the fewest lines no wider than width at the label's size.
std::string Wrapped(const Engine::Text& label, const std::string& text, float width) {
    if (label.SizeOf(text).x <= width) return text;
    std::string lines, line;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further space, find gives npos and min turns it into the end of the text;
        // start then passes the size and the loop ends after the last word.
        size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
        // An empty line takes its word whatever the width, so a word wider than the box stands
        // alone and WrappedAt reports that it does not fit. If ten letters fit, "run over the
        // hill" becomes "run over" and "the hill", as "run over the" would need twelve.
        if (line.empty() || label.SizeOf(longer).x <= width) {
            line = std::move(longer);
        } else {
            lines += line + "\n";
            line = std::move(word);
        }
        start = end + 1;
    }
    return lines + line;
}

// The words wrapped at a size, and whether those lines fit the box.
std::pair<std::string, bool> WrappedAt(Engine::Text& label, const std::string& words, int size,
                                       Engine::Vec2 box) {
    // The size stays on the label after the call, since SizeOf measures with it.
    label.FontSize = static_cast<float>(size);
    std::string lines = Wrapped(label, words, box.x);
    const Engine::Vec2 drawn = label.SizeOf(lines);
    return {std::move(lines), drawn.x <= box.x && drawn.y <= box.y};
}

// The room an object has below its canvas, in reference pixels.
std::optional<Engine::Vec2> ReferenceBox(const Engine::SceneObject& object) {
    const std::optional<Engine::ScreenRect> rect = Engine::RectLayout::ScreenRectOf(object);
    if (!rect) return std::nullopt;
    const Engine::Canvas* canvas = Engine::Canvas::Of(object);
    // A rectangle 600 pixels wide under a canvas scaled by 2 has 300 reference pixels.
    return rect->Size / (canvas ? canvas->ScaleFactor() : 1.0f);
}

}  // namespace

FittedText& FittedText::Of(Engine::Text& label) {
    auto* fitted = label.Owner().GetComponent<FittedText>();
    return fitted ? *fitted : label.Owner().AddComponent<FittedText>();
}

void FittedText::Show(Engine::Text& label, Engine::Message text) {
    _boxKnown = false;  // a new bound, perhaps
    // Stateless, so that a copy of the label (a clone) fits with its own FittedText.
    label.SetText(std::move(text), [](Engine::Text& self, const std::string& words) {
        auto* fitted = self.Owner().GetComponent<FittedText>();
        return fitted ? fitted->Lines(self, words) : words;
    });
}

Engine::Vec2 FittedText::Bounded(Engine::Vec2 box) const {
    if (Limit.x > 0.0f) box.x = std::min(box.x, Limit.x);
    if (Limit.y > 0.0f) box.y = std::min(box.y, Limit.y);
    return box;
}

std::string FittedText::Lines(Engine::Text& label, const std::string& words) {
    _scale = UiKit::TextScale();
    // A size of 32 at a scale of 1.25 gives 40; the floor of 1 keeps the search below from
    // starting without a valid size.
    const int largest = std::max(1, static_cast<int>(std::lround(FontSize * _scale)));
    label.FontSize = static_cast<float>(largest);
    label.OutlineWidth = OutlineShare * label.FontSize;
    if (!_boxKnown) {
        const std::optional<Engine::Vec2> laidOut = ReferenceBox(Owner());
        // Before the first layout the words go out unwrapped and _boxKnown stays false, which
        // makes the next AppendTo ask for a refit.
        if (!laidOut) return words;
        _box = Bounded(*laidOut);
        _boxKnown = true;
    }
    auto [lines, fits] = WrappedAt(label, words, largest, _box);
    if (fits) return lines;
    // The largest whole size at which the lines fit; the smallest when none does.
    int size = 1;
    // Halves the range each time, taking it that a text which fits at one size also fits at
    // smaller ones. If 40 fails, 20 is tried first, then 30 if 20 fits or 10 if it does not.
    for (int low = 1, high = largest - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (WrappedAt(label, words, middle, _box).second) {
            size = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // The last size tried may not be the one chosen, so the lines and the label's size are set
    // once more.
    lines = WrappedAt(label, words, size, _box).first;
    label.OutlineWidth = OutlineShare * label.FontSize;
    return lines;
}

void FittedText::AppendTo(Engine::DrawList& /*list*/, const Engine::WidgetFrame& frame) {
    auto* label = Owner().GetComponent<Engine::Text>();
    const Engine::Vec2 box = Bounded(frame.Rect.Size / frame.Scale);
    if (!label || (_boxKnown && box == _box && _scale == UiKit::TextScale())) return;
    // The box is stored before Refit because Lines uses a known box as it stands instead of
    // measuring the layout.
    _box = box;
    _boxKnown = true;
    label->Refit();
}

namespace UiKit {

float TextScale() { return textScale; }

void SetTextScale(float scale) { textScale = std::clamp(scale, 1.0f, 1.5f); }

void ApplyStoredTextScale() {
    // The option is stored in percent, so 125 becomes 1.25.
    SetTextScale(static_cast<float>(StoredKeys::ReadOption(StoredKeys::TEXT_SCALE)) / 100.0f);
}

std::string TextAsSet(const Engine::Text& label) { return label.GetMessage().Words(); }

std::vector<std::string> TextsOutsideTheirBoxes(const Engine::SceneObject& root) {
    std::vector<Engine::Text*> texts;
    root.CollectComponents(texts, false);
    return TextsOutsideTheirBoxes(texts);
}

std::vector<std::string> TextsOutsideTheirBoxes(const std::vector<Engine::Text*>& texts) {
    std::vector<std::string> outside;
    for (const Engine::Text* text : texts) {
        const std::optional<Engine::Vec2> box = ReferenceBox(text->Owner());
        const Engine::Vec2 size = text->PreferredSize();
        if (box && (size.x > box->x + 1.0f || size.y > box->y + 1.0f))
            outside.push_back(text->Owner().Name() + " \"" + text->GetText() + "\"");
    }
    return outside;
}

}  // namespace UiKit

}  // namespace Skipmoor
