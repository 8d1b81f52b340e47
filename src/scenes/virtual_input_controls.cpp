/*
 * Builds the touch controls as one safe-area object that carries the input panel, the fade, the
 * size and the layout components. Each control is a hit area with a picture inside it; its button
 * reports press and release to the panel, while its two rectangles go to TouchLayout. The panel
 * must exist before the controls that bind to it, and the layout is applied only when all three
 * are in place.
 */
#include "scenes/virtual_input_controls.h"

#include <tuple>
#include <utility>

#include "entities/on_screen_controls_fade.h"
#include "entities/on_screen_controls_size.h"
#include "entities/touch_layout.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

namespace {

// Hit areas, which reach the safe area's corners under the thumbs, and the pictures centred in
// them.
constexpr Engine::Vec2 RUN_AREA{176.0f, 224.0f};
constexpr Engine::Vec2 JUMP_AREA{256.0f, 256.0f};
// Centred in a run area of 176 by 224, this leaves 24 at each side and 48 above and below that
// still count as a press.
constexpr Engine::Vec2 RUN_PICTURE{128.0f, 128.0f};
constexpr Engine::Vec2 JUMP_PICTURE{160.0f, 160.0f};

// A control's hit area and its picture; TouchLayout places both.
std::pair<Engine::RectLayout*, Engine::RectLayout*> Control(Engine::SceneObject& panel,
                                                            const char* name, const char* picture,
                                                            std::function<void()> press,
                                                            std::function<void()> release) {
    // Both places are left empty here, since the sizes and rectangles handed to TouchLayout decide
    // them.
    Engine::SceneObject& hit = UiKit::Group(panel, name, {});
    Engine::ImageWidget& image = UiKit::Picture(hit, std::string(name) + "Picture", picture, {});
    // The whole area presses the button, the picture included.
    image.BlocksPointers = false;
    Engine::Button& button = hit.AddComponent<Engine::Button>();
    button.Target = image;
    button.Navigable = false;
    button.OnPress = std::move(press);
    button.OnRelease = std::move(release);
    // Area first, picture second: the std::tie calls below rely on this order, and as both have
    // the same type a swap would still compile.
    return {hit.GetComponent<Engine::RectLayout>(),
            image.Owner().GetComponent<Engine::RectLayout>()};
}

}  // namespace

VirtualInputPanel& BuildVirtualInputPanel(Engine::SceneObject& canvas) {
    Engine::SceneObject& object = UiKit::SafeArea(canvas, "VirtualInput");
    VirtualInputPanel& panel = object.AddComponent<VirtualInputPanel>();
    object.AddComponent<OnScreenControlsFade>();
    object.AddComponent<OnScreenControlsSize>();
    TouchLayout& layout = object.AddComponent<TouchLayout>();
    layout.RunArea = RUN_AREA;
    layout.JumpArea = JUMP_AREA;
    layout.RunPictureSize = RUN_PICTURE;
    layout.JumpPictureSize = JUMP_PICTURE;
    using P = VirtualInputPanel;
    std::tie(layout.Left, layout.LeftPicture) =
        Control(object, "Left", "Images/UI/ButtonLeft", UiKit::Call(panel, &P::LeftOnPress),
                UiKit::Call(panel, &P::LeftOnRelease));
    // Right starts where left ends: a thumb between them always presses one.
    std::tie(layout.Right, layout.RightPicture) =
        Control(object, "Right", "Images/UI/ButtonRight", UiKit::Call(panel, &P::RightOnPress),
                UiKit::Call(panel, &P::RightOnRelease));
    // Jump is wired to the panel's Up handlers.
    std::tie(layout.Jump, layout.JumpPicture) =
        Control(object, "Jump", "Images/UI/ButtonJump", UiKit::Call(panel, &P::UpOnPress),
                UiKit::Call(panel, &P::UpOnRelease));
    layout.Apply();
    return panel;
}

}  // namespace Skipmoor
