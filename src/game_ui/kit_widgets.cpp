#include "game_ui/kit_widgets.h"

#include "engine/ui/image_widget.h"
#include "engine/ui/rect_layout.h"

namespace Skipmoor::UiKit {

namespace {

constexpr Engine::Color BUTTON{0.98f, 0.93f, 0.8f, 1.0f};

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

}  // namespace Skipmoor::UiKit
