#pragma once
// A world with the headless renderer and the interface service, the generated fonts as the
// resource root, a clean input state, and helpers to build canvases and widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/graphics_fixture.h"
#include "engine/graphics/render_service.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_service.h"
#include "engine/util/resources.h"
#include "engine/world.h"

namespace Engine::Testing {

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Input::State() = InputState{};
        Resources::SetRoot(SKIPMOOR_ASSET_DIR);
        renderer = &world.AddService(std::make_unique<HeadlessRenderService>());
        ui = &world.AddService(std::make_unique<UiService>());
        canvasObject = &world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }
    ~UiTest() override { Input::State() = InputState{}; }

    // A child object with a fixed-size layout: its centre at `center` (reference pixels from the
    // parent's bottom-left corner).
    SceneObject& AddPanel(const std::string& name, Vec2 center, Vec2 size,
                          SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent ? parent : canvasObject);
        object.AddComponent<RectLayout>().Place({0.0f, 0.0f}, center, size);
        return object;
    }

    // A button with a plain image, counting what happens to it.
    struct Counted {
        Button* Target;
        int Presses = 0;
        int Releases = 0;
        int Clicks = 0;
    };
    std::unique_ptr<Counted> AddButton(const std::string& name, Vec2 center, Vec2 size,
                                       SceneObject* parent = nullptr) {
        SceneObject& object = AddPanel(name, center, size, parent);
        object.AddComponent<ImageWidget>();
        auto counted = std::make_unique<Counted>();
        Counted* record = counted.get();
        counted->Target = &object.AddComponent<Button>();
        counted->Target->OnPress = [record] { ++record->Presses; };
        counted->Target->OnRelease = [record] { ++record->Releases; };
        counted->Target->OnClick = [record] { ++record->Clicks; };
        return counted;
    }

    const DrawList& Frame() {
        world.Frame(Time::FIXED_STEP);
        return renderer->LastDrawList();
    }

    static InputState& In() { return Input::State(); }
    // The mouse pressed at one point in a frame and released at another in the next.
    void Drag(Vec2 from, Vec2 to) {
        In().PressMouse(MouseButton::Left, from);
        Frame();
        In().ReleaseMouse(MouseButton::Left, to);
        Frame();
    }
    static void TouchDown(int64_t finger, Vec2 position) {
        In().Touches.push_back({finger, position, true, false});
        In().LastDevice = InputState::Device::Touch;
    }
    static void TouchUp(int64_t finger, Vec2 position) {
        for (Touch& touch : In().Touches)
            if (touch.FingerId == finger) {
                touch.Position = position;
                touch.Ended = true;
            }
    }

    World world;
    HeadlessRenderService* renderer;
    UiService* ui;
    SceneObject* canvasObject;
    Canvas* canvas;
};

}  // namespace Engine::Testing
