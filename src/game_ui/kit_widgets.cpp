#include "game_ui/kit_widgets.h"

#include <algorithm>

#include "engine/ui/image_widget.h"
#include "engine/ui/rect_layout.h"

namespace Skipmoor::UiKit {

namespace {

constexpr Engine::Color BUTTON{0.98f, 0.93f, 0.8f, 1.0f};

// The text broken at its spaces into the fewest lines no wider than width at the label's size.
std::string Wrapped(Engine::Text& label, const std::string& text, float width) {
    std::string lines, line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(' ', start), text.size());
        std::string word = text.substr(start, end - start);
        std::string longer = line;
        if (!longer.empty()) longer += ' ';
        longer += word;
        label.SetText(longer);
        if (line.empty() || label.PreferredSize().x <= width) {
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

}  // namespace

Engine::SceneObject& Panel(Engine::SceneObject& parent, const std::string& name,
                           const Place& place) {
    Engine::SceneObject& object = Group(parent, name, place);
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"));
    return object;
}

Engine::Button& TextButton(Engine::SceneObject& parent, const std::string& name,
                           const std::string& caption, const Place& place,
                           std::function<void()> onClick, float fontSize) {
    Engine::SceneObject& object = Group(parent, name, place);
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"))
        .SetColor(BUTTON);
    Engine::Button& button = MakeButton(object, std::move(onClick));
    Engine::Text& text =
        Label(object, name + "Caption", caption, fontSize, {CENTER, {}, place.Size}, INK);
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

void SetFittedText(Engine::Text& label, const std::string& text, float fontSize, float width) {
    label.FontSize = fontSize;
    label.SetText(text);
    if (label.PreferredSize().x <= width) return;
    const size_t middle = text.size() / 2;
    const size_t before = text.rfind(' ', middle);
    const size_t after = text.find(' ', middle);
    const size_t space = before == std::string::npos         ? after
                         : after == std::string::npos        ? before
                         : middle - before <= after - middle ? before
                                                             : after;
    if (space != std::string::npos) {
        std::string lines = text;
        lines[space] = '\n';
        label.SetText(std::move(lines));
    }
    const float wide = label.PreferredSize().x;
    if (wide <= width) return;
    label.FontSize = fontSize * width / wide;
    // Glyphs do not narrow in proportion at every size: smaller still until the line fits.
    for (int step = 0; step < 20 && label.PreferredSize().x > width; ++step) {
        label.FontSize *= 0.95f;
    }
}

void SetWrappedText(Engine::Text& label, const std::string& text, float fontSize,
                    Engine::Vec2 box) {
    // Each try is a tenth smaller; the last is kept even if it is still too large.
    for (int step = 0; step < 30; ++step, fontSize *= 0.9f) {
        label.FontSize = fontSize;
        label.SetText(Wrapped(label, text, box.x));
        const Engine::Vec2 size = label.PreferredSize();
        if (size.x <= box.x && size.y <= box.y) return;
    }
}

}  // namespace Skipmoor::UiKit
