#include "game_ui/kit_widgets.h"

#include <algorithm>

#include "engine/ui/image_widget.h"
#include "engine/ui/rect_layout.h"

namespace Skipmoor::UiKit {

namespace {

constexpr Engine::Color BUTTON{0.98f, 0.93f, 0.8f, 1.0f};

// The text broken at its spaces into the fewest lines no wider than width at the label's size.
std::string Wrapped(const Engine::Text& label, const std::string& text, float width) {
    std::string lines, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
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

Engine::Button& MakeButton(Engine::SceneObject& object, std::function<void()> onClick) {
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.OnClick = std::move(onClick);
    button.Navigable = false;
    return button;
}

// The text with the space nearest its middle broken into a line break; as it is without a space
// or with line breaks of its own.
std::string InTwoLines(const std::string& text) {
    const size_t middle = text.size() / 2;
    const size_t before = text.rfind(' ', middle);
    const size_t after = text.find(' ', middle);
    const size_t space = before == std::string::npos         ? after
                         : after == std::string::npos        ? before
                         : middle - before <= after - middle ? before
                                                             : after;
    std::string lines = text;
    if (space != std::string::npos && text.find('\n') == std::string::npos) lines[space] = '\n';
    return lines;
}

// The words at fontSize when they fit the box, else on one line or broken in two, whichever
// can be drawn larger, at the largest size at which they fit.
std::string Fitted(Engine::Text& label, const std::string& text, float fontSize, Engine::Vec2 box) {
    label.FontSize = fontSize;
    const auto scale = [&label, box](const std::string& lines) {
        const Engine::Vec2 size = label.SizeOf(lines);
        return std::min({1.0f, box.x / std::max(size.x, 1.0f), box.y / std::max(size.y, 1.0f)});
    };
    if (scale(text) >= 1.0f) return text;
    const std::string two = InTwoLines(text);
    const std::string& lines = scale(two) > scale(text) ? two : text;
    label.FontSize = fontSize * scale(lines);
    // Glyphs do not narrow in proportion at every size: smaller still until the lines fit.
    for (int step = 0; step < 20 && scale(lines) < 1.0f; ++step) label.FontSize *= 0.95f;
    return lines;
}

// The words wrapped into the box at fontSize, or at the largest smaller size at which they fit.
std::string WrappedInto(Engine::Text& label, const std::string& text, float fontSize,
                        Engine::Vec2 box) {
    std::string lines;
    // Each try is a tenth smaller; the last is kept even if it is still too large.
    for (int step = 0; step < 30; ++step, fontSize *= 0.9f) {
        label.FontSize = fontSize;
        lines = Wrapped(label, text, box.x);
        const Engine::Vec2 size = label.SizeOf(lines);
        if (size.x <= box.x && size.y <= box.y) break;
    }
    return lines;
}

}  // namespace

Engine::SceneObject& Panel(Engine::SceneObject& parent, const std::string& name,
                           const Place& place) {
    Engine::SceneObject& object = Group(parent, name, place);
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"));
    return object;
}

Engine::Button& TextButton(Engine::SceneObject& parent, const std::string& name,
                           Engine::Message caption, const Place& place,
                           std::function<void()> onClick, float fontSize) {
    Engine::SceneObject& object = Group(parent, name, place);
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"))
        .SetColor(BUTTON);
    Engine::Button& button = MakeButton(object, std::move(onClick));
    Engine::Text& text = Label(object, name + "Caption", std::move(caption), fontSize,
                               {CENTER, {}, place.Size}, INK);
    text.Owner().GetComponent<Engine::RectLayout>()->Stretch(0.0f);
    return button;
}

Engine::Button& FramedPictureButton(Engine::SceneObject& parent, const std::string& name,
                                    Engine::SpritePtr picture, const Place& place,
                                    std::function<void()> onClick) {
    Engine::SceneObject& object = Group(parent, name, place);
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"))
        .SetColor(BUTTON);
    Engine::ImageWidget& image = Group(object, name + "Picture", {CENTER, {}, place.Size * 0.8f})
                                     .AddComponent<Engine::ImageWidget>(std::move(picture));
    image.PreserveAspect = true;
    // The picture is part of the button: a press on it is a press of the button.
    image.BlocksPointers = false;
    return MakeButton(object, std::move(onClick));
}

Engine::Text* CaptionOf(Engine::Button& button) {
    Engine::SceneObject* caption = button.Owner().FindChild(button.Owner().Name() + "Caption");
    return caption ? caption->GetComponent<Engine::Text>() : nullptr;
}

void ShowSelected(Engine::Button& button, bool selected) {
    if (auto* image = button.Owner().GetComponent<Engine::ImageWidget>()) {
        image->SetColor(selected ? GOLD : BUTTON);
    }
}

void SetFittedText(Engine::Text& label, Engine::Message text, float fontSize, float width,
                   float height) {
    label.SetText(std::move(text), [fontSize, box = Engine::Vec2{width, height}](
                                       Engine::Text& self, const std::string& words) {
        return Fitted(self, words, fontSize, box);
    });
}

void SetWrappedText(Engine::Text& label, Engine::Message text, float fontSize, Engine::Vec2 box) {
    label.SetText(std::move(text), [fontSize, box](Engine::Text& self, const std::string& words) {
        return WrappedInto(self, words, fontSize, box);
    });
}

}  // namespace Skipmoor::UiKit
