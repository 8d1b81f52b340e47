/*
 * Each builder creates a child object, gives it its layout and components, and returns the part a
 * caller is likely to go on with. The builders stack: Picture, Label and PictureButton start from
 * Group, and Backdrop starts from Fill, so placing is done in those two. Canvas is the one that
 * makes a root object, in the world it is given; the others create their child in the current
 * world.
 */
#include "game_ui/ui_kit.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "game_ui/fitted_text.h"

namespace Skipmoor::UiKit {

Engine::SceneObject& Canvas(Engine::World& world, const std::string& name, int sortingOrder) {
    Engine::SceneObject& object = world.CreateObject(name);
    AddCanvas(object, sortingOrder);
    return object;
}

Engine::Canvas& AddCanvas(Engine::SceneObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SortingOrder = sortingOrder;
    canvas.ScaleMode = Engine::CanvasScaleMode::Expand;
    return canvas;
}

Engine::SceneObject& SafeArea(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = Engine::World::Current().CreateObject(name, &parent);
    object.AddComponent<Engine::SafeArea>();
    return object;
}

Engine::SceneObject& Group(Engine::SceneObject& parent, const std::string& name,
                           const Place& place) {
    Engine::SceneObject& object = Engine::World::Current().CreateObject(name, &parent);
    object.AddComponent<Engine::RectLayout>().Place(place.Anchor, place.Offset, place.Size);
    return object;
}

Engine::SceneObject& Fill(Engine::SceneObject& parent, const std::string& name, float margin) {
    Engine::SceneObject& object = Engine::World::Current().CreateObject(name, &parent);
    object.AddComponent<Engine::RectLayout>().Stretch(margin);
    return object;
}

Engine::ImageWidget& Backdrop(Engine::SceneObject& parent, const char* sprite) {
    Engine::ImageWidget& image =
        Fill(parent, "Backdrop").AddComponent<Engine::ImageWidget>(Engine::Sprites::Load(sprite));
    // Covering fills the whole parent, so a picture of another shape loses its edges instead of
    // leaving bars.
    image.Cover = true;
    return image;
}

Engine::ImageWidget& Picture(Engine::SceneObject& parent, const std::string& name,
                             const char* sprite, const Place& place) {
    return Group(parent, name, place)
        .AddComponent<Engine::ImageWidget>(Engine::Sprites::Load(sprite));
}

Engine::Text& Label(Engine::SceneObject& parent, const std::string& name, Engine::Message text,
                    float fontSize, const Place& place, Engine::Color color) {
    Engine::SceneObject& object = Group(parent, name, place);
    // Before the text, so that it fits the text again before the text is drawn.
    auto& fitted = object.AddComponent<FittedText>();
    Engine::Text& label = object.AddComponent<Engine::Text>();
    label.SetColor(color);
    fitted.FontSize = fontSize;
    // The colour picks the style by exact comparison: CREAM gets a dark outline, while INK or GOLD
    // gets none from here. A tint slightly off CREAM counts as another colour.
    if (color == CREAM) {
        fitted.OutlineShare = 1.0f / 12.0f;
        label.OutlineColor = INK;
    }
    // The text is handed over last, when the font size, colour and outline it is to be shown with
    // are already set.
    fitted.Show(label, std::move(text));
    return label;
}

Engine::Button& PictureButton(Engine::SceneObject& parent, const std::string& name,
                              const char* sprite, const Place& place,
                              std::function<void()> onClick) {
    Engine::SceneObject& object = Group(parent, name, place);
    // The picture keeps its proportions inside the place's rectangle, so it may fill only part of
    // the size asked for.
    object.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load(sprite)).PreserveAspect = true;
    Engine::Button& button = object.AddComponent<Engine::Button>();
    button.OnClick = std::move(onClick);
    return button;
}

}  // namespace Skipmoor::UiKit
