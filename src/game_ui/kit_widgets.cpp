/*
 * Builds the panels and buttons of the kit and changes their look and text later. Each button is a
 * group with a tinted background image, a Button component and a child for its caption or picture.
 * The children are named after the button, which is how CaptionOf finds a caption again. Label
 * texts set here go through FittedText, which does the wrapping and sizing.
 */
#include "game_ui/kit_widgets.h"

#include "engine/ui/image_widget.h"
#include "engine/ui/rect_layout.h"
#include "game_ui/fitted_text.h"

namespace Skipmoor::UiKit {

namespace {

constexpr Engine::Color BUTTON{0.98f, 0.93f, 0.8f, 1.0f};
constexpr float CAPTION_MARGIN = 14.0f;  // inside the frame of the button's picture

Engine::Button& MakeButton(Engine::SceneObject& object, std::function<void()> onClick) {
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.OnClick = std::move(onClick);
    // Off at first, so that the button takes no focus until other code turns it on.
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
                           Engine::Message caption, const Place& place,
                           std::function<void()> onClick, float fontSize) {
    Engine::SceneObject& object = Group(parent, name, place);
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"))
        .SetColor(BUTTON);
    Engine::Button& button = MakeButton(object, std::move(onClick));
    // The suffix "Caption" must stay the same as in CaptionOf, which looks the child up by it.
    Engine::Text& text = Label(object, name + "Caption", std::move(caption), fontSize,
                               {CENTER, {}, place.Size}, INK);
    // The caption keeps clear of the frame at the sides.
    auto& layout = *text.Owner().GetComponent<Engine::RectLayout>();
    layout.Stretch(0.0f);
    // On a stretched layout Size is added to the parent's size, so a button 150 wide leaves 122
    // for its caption.
    layout.Size = {-2.0f * CAPTION_MARGIN, 0.0f};
    return button;
}

Engine::Button& FramedPictureButton(Engine::SceneObject& parent, const std::string& name,
                                    Engine::SpritePtr picture, const Place& place,
                                    std::function<void()> onClick) {
    Engine::SceneObject& object = Group(parent, name, place);
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"))
        .SetColor(BUTTON);
    // Four fifths of the button's size, so a button of 100 by 100 holds a picture of at most 80 by
    // 80 and its frame stays visible.
    Engine::ImageWidget& image = Group(object, name + "Picture", {CENTER, {}, place.Size * 0.8f})
                                     .AddComponent<Engine::ImageWidget>(std::move(picture));
    image.PreserveAspect = true;
    // The picture is part of the button: a press on it is a press of the button.
    image.BlocksPointers = false;
    return MakeButton(object, std::move(onClick));
}

Engine::Text* CaptionOf(Engine::Button& button) {
    Engine::SceneObject* caption = button.Owner().FindChild(button.Owner().Name() + "Caption");
    // Null when the button has no such child, as with a picture button, so callers need to check.
    return caption ? caption->GetComponent<Engine::Text>() : nullptr;
}

void ShowSelected(Engine::Button& button, bool selected) {
    if (auto* image = button.Owner().GetComponent<Engine::ImageWidget>()) {
        // Deselecting restores the same tint the button was built with; any other tint set in
        // between is lost.
        image->SetColor(selected ? GOLD : BUTTON);
    }
}

void SetFittedText(Engine::Text& label, Engine::Message text, float fontSize, float width,
                   float height) {
    // With the default height of infinity, the smaller of limit and layout is the layout's height,
    // so only the width is narrowed.
    SetWrappedText(label, std::move(text), fontSize, {width, height});
}

void SetWrappedText(Engine::Text& label, Engine::Message text, float fontSize, Engine::Vec2 box) {
    FittedText& fitted = FittedText::Of(label);
    // Size and limit are set before Show, because the fitting it starts reads both. They stay on
    // the label's FittedText, so later refits use them as well.
    fitted.FontSize = fontSize;
    fitted.Limit = box;
    fitted.Show(label, std::move(text));
}

}  // namespace Skipmoor::UiKit
