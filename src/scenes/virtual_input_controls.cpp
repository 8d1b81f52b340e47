#include "scenes/virtual_input_controls.h"

#include "entities/on_screen_controls_fade.h"
#include "entities/on_screen_controls_size.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

namespace {

using UiKit::Place;

// Hit areas, which reach the safe area's corners under the thumbs, and the pictures centred in
// them.
constexpr Engine::Vec2 RUN_AREA{176.0f, 224.0f};
constexpr Engine::Vec2 JUMP_AREA{256.0f, 256.0f};
constexpr Engine::Vec2 RUN_PICTURE{128.0f, 128.0f};
constexpr Engine::Vec2 JUMP_PICTURE{160.0f, 160.0f};

void Control(Engine::SceneObject& panel, const char* name, const char* picture, const Place& area,
             Engine::Vec2 pictureSize, std::function<void()> press, std::function<void()> release) {
    Engine::SceneObject& hit = UiKit::Group(panel, name, area);
    Engine::ImageWidget& image = UiKit::Picture(hit, std::string(name) + "Picture", picture,
                                                {UiKit::CENTER, {}, pictureSize});
    // The whole area presses the button, the picture included.
    image.BlocksPointers = false;
    Engine::Button& button = hit.AddComponent<Engine::Button>();
    button.Target = image;
    button.Navigable = false;
    button.OnPress = std::move(press);
    button.OnRelease = std::move(release);
}

}  // namespace

VirtualInputPanel& BuildVirtualInputPanel(Engine::SceneObject& canvas) {
    Engine::SceneObject& object = UiKit::SafeArea(canvas, "VirtualInput");
    VirtualInputPanel& panel = object.AddComponent<VirtualInputPanel>();
    object.AddComponent<OnScreenControlsFade>();
    object.AddComponent<OnScreenControlsSize>();
    using P = VirtualInputPanel;
    const float runY = RUN_AREA.y * 0.5f;
    const float leftX = RUN_AREA.x * 0.5f;
    Control(object, "Left", "Images/UI/ButtonLeft", {UiKit::BOTTOM_LEFT, {leftX, runY}, RUN_AREA},
            RUN_PICTURE, UiKit::Call(panel, &P::LeftOnPress),
            UiKit::Call(panel, &P::LeftOnRelease));
    // Right starts where left ends: a thumb between them always presses one.
    Control(object, "Right", "Images/UI/ButtonRight",
            {UiKit::BOTTOM_LEFT, {leftX + RUN_AREA.x, runY}, RUN_AREA}, RUN_PICTURE,
            UiKit::Call(panel, &P::RightOnPress), UiKit::Call(panel, &P::RightOnRelease));
    Control(object, "Jump", "Images/UI/ButtonJump",
            {UiKit::BOTTOM_RIGHT, {-JUMP_AREA.x * 0.5f, JUMP_AREA.y * 0.5f}, JUMP_AREA},
            JUMP_PICTURE, UiKit::Call(panel, &P::UpOnPress), UiKit::Call(panel, &P::UpOnRelease));
    return panel;
}

}  // namespace Skipmoor
