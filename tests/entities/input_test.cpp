// The input facade over keyboard, gamepad and on-screen buttons, and the on-screen panel driven
// by real touches and the mouse through the interface service.
#include "engine/graphics/render_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "entities/input_wrapper.h"
#include "entities/on_screen_controls_fade.h"
#include "game_ui/ui_kit.h"
#include "level_fixture.h"
#include "scenes/virtual_input_controls.h"
#include "support/key_called.h"

using Engine::GamepadButton;
using Engine::Input;
using Engine::Key;

namespace {

struct Source {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the input
    // state as an argument and reach the facade through its singleton.
    void (*Hold)(Engine::InputState&);
    // The answers expected from the facade while the source is held; both may be true.
    bool Right, Left;
};

class HeldSourceTest : public LevelSceneTest, public ::testing::WithParamInterface<Source> {};

TEST_P(HeldSourceTest, EverySourceSteersByOr) {
    GetParam().Hold(Input::State());
    InputWrapper& input = InputWrapper::Instance();
    EXPECT_EQ(input.GetRigth(), GetParam().Right);
    EXPECT_EQ(input.GetLeft(), GetParam().Left);
    // The source is still held here, so switching control off has to mask it rather than wait for
    // a release.
    input.EnableInput(false);
    EXPECT_FALSE(input.GetRigth());
    EXPECT_FALSE(input.GetLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, HeldSourceTest,
    ::testing::Values(
        Source{"RightArrow", [](Engine::InputState& s) { s.Press(KeyCalled("Right")); }, true,
               false},
        Source{"D", [](Engine::InputState& s) { s.Press(KeyCalled("D")); }, true, false},
        Source{"A", [](Engine::InputState& s) { s.Press(KeyCalled("A")); }, false, true},
        Source{"PadLeft",
               [](Engine::InputState& s) { s.PadHeld.set(size_t(GamepadButton::DpadLeft)); }, false,
               true},
        Source{"StickRight",
               [](Engine::InputState& s) { s.PadAxes[size_t(Engine::PadAxis::LeftX)] = 0.6f; },
               true, false},
        Source{"LeftWithOnScreenRight",
               [](Engine::InputState& s) {
                   // Left comes from the keyboard and right from the on-screen button. Both
                   // answers are true: the facade joins the sources and does not cancel opposite
                   // directions.
                   s.Press(KeyCalled("Left"));
                   InputWrapper::Instance().SetVirtualRight(true);
               },
               true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LevelSceneTest, JumpIsOneEdgePerPressFromEverySource) {
    InputWrapper& input = InputWrapper::Instance();
    for (Key key : {KeyCalled("Space"), KeyCalled("Up")}) {
        Input::State().Press(key);
        EXPECT_TRUE(input.GetUp());
        Step();
        EXPECT_FALSE(input.GetUp()) << "held, not pressed again";
        Input::State().Release(key);
        // A frame with the key up, so the next key starts from a clean state.
        Step();
    }
    // Jump reads the buttons that went down this frame, while steering reads those held, as the
    // DpadLeft case sets them.
    Input::State().PadDown.set(size_t(GamepadButton::A));
    EXPECT_TRUE(input.GetUp());
    // The pad's press has to pass with this frame, or it would answer the second ask below and
    // hide whether the on-screen press was consumed.
    Step();
    // An on-screen press is consumed by the first ask, held or not.
    input.SetVirtualUp(true);
    EXPECT_TRUE(input.GetUp());
    EXPECT_FALSE(input.GetUp());
    // Pressed while control is off: dropped by the next ask.
    input.EnableInput(false);
    input.SetVirtualUp(true);
    EXPECT_FALSE(input.GetUp());
    // Control coming back must not bring out a jump pressed while it was off.
    input.EnableInput(true);
    EXPECT_FALSE(input.GetUp());
}

// Builds the on-screen panel on a canvas and runs one frame, so every test starts with a panel
// that has already been through the interface service. The helpers then stand in for the hardware
// by editing the list of touches.
struct PanelTest : LevelSceneTest {
    PanelTest() {
        Engine::SceneObject& canvas = Skipmoor::UiKit::Canvas(*world, "Canvas");
        Skipmoor::BuildVirtualInputPanel(canvas);
        Step();
    }
    // Gives the current rectangle in screen pixels. The name must belong to an object in the world
    // that has a layout rectangle, since both lookups are dereferenced.
    Engine::ScreenRect Area(const char* name) const {
        return *Engine::RectLayout::ScreenRectOf(*world->Find(name));
    }
    // Replaces any touch with the same id, so a finger has one entry at a time. It only edits the
    // state: the panel reacts at the next Step. Pass began as false for a finger that was already
    // resting. Touch also becomes the last device used, which the panel's fade depends on.
    void Finger(int64_t id, Engine::Vec2 at, bool began, bool ended = false) {
        auto& touches = Input::State().Touches;
        std::erase_if(touches, [&](const Engine::Touch& t) { return t.FingerId == id; });
        touches.push_back({id, at, began, ended});
        Input::State().LastDevice = Engine::InputState::Device::Touch;
    }
    // Takes two stages: the touch is first marked as ended and a frame run, so that the panel sees
    // the release, and only then is the entry removed. The last device stays Touch.
    void Lift(int64_t id) {
        for (auto& touch : Input::State().Touches)
            if (touch.FingerId == id) touch.Ended = true;
        Step();
        std::erase_if(Input::State().Touches,
                      [&](const Engine::Touch& t) { return t.FingerId == id; });
    }
};

TEST_F(PanelTest, TwoFingersHoldRightAndPressJump) {
    InputWrapper& input = InputWrapper::Instance();
    Finger(1, Area("Right").Center(), true);
    Step();
    EXPECT_TRUE(input.GetRigth());
    Finger(2, Area("Jump").Center(), true);
    Step();
    // Asked before GetUp, because GetUp consumes the on-screen press.
    EXPECT_TRUE(input.VirtualUp());
    EXPECT_TRUE(input.GetUp());
    EXPECT_TRUE(input.GetRigth()) << "the first finger still holds right";
    Lift(1);
    EXPECT_FALSE(input.GetRigth());
    Lift(2);
}

TEST_F(PanelTest, HitAreasAreLargerThanPicturesAndMeetBetweenLeftAndRight) {
    const Engine::ScreenRect left = Area("Left");
    const Engine::ScreenRect right = Area("Right");
    // The shared edge is exact, so no strip between the two buttons is left where a thumb would
    // hit neither.
    EXPECT_EQ(left.Max().x, right.Min.x);
    EXPECT_GT(left.Size.x, Area("LeftPicture").Size.x);
    EXPECT_GE(Area("LeftPicture").Min.x, 48.0f) << "the picture is clear of rounded corners";
    // The mouse presses beside the picture, inside the hit area.
    InputWrapper& input = InputWrapper::Instance();
    const Engine::Vec2 edge{left.Min.x + 4.0f, left.Min.y + 4.0f};
    Input::State().PressMouse(Engine::MouseButton::Left, edge);
    Step();
    EXPECT_TRUE(input.GetLeft());
    Input::State().ReleaseMouse(Engine::MouseButton::Left, edge);
    Step();
    EXPECT_FALSE(input.GetLeft());
}

TEST_F(PanelTest, HitAreasReachTheSafeCornersOfEveryScreenShape) {
    auto* renderer = world->GetService<Engine::HeadlessRenderService>();
    ASSERT_NE(renderer, nullptr);
    for (Engine::Viewport window :
         {Engine::Viewport{1280, 720}, Engine::Viewport{2400, 1080}, Engine::Viewport{1560, 720},
          Engine::Viewport{1024, 768}, Engine::Viewport{720, 1280}}) {
        SCOPED_TRACE(std::to_string(window.WindowWidth) + "x" +
                     std::to_string(window.WindowHeight));
        // No frame runs between this change and the measurements below, so the safe rectangle and
        // the hit areas must follow the window as soon as they are asked for.
        renderer->SetOutputViewport(window);
        const Engine::ScreenRect safe = Engine::Canvas::SafeRect();
        const Engine::Vec2 screen = window.ScreenSize();
        // The safe rectangle is inset on both sides, so the corners checked below are its corners
        // and not the window's. Min.y is the bottom edge.
        EXPECT_GT(safe.Min.x, 0.0f);
        EXPECT_LT(safe.Max().x, screen.x);
        const Engine::ScreenRect left = Area("Left"), jump = Area("Jump");
        EXPECT_FLOAT_EQ(left.Min.x, safe.Min.x);
        EXPECT_FLOAT_EQ(left.Min.y, safe.Min.y);
        EXPECT_FLOAT_EQ(Area("Right").Min.y, safe.Min.y);
        EXPECT_FLOAT_EQ(jump.Max().x, safe.Max().x);
        EXPECT_FLOAT_EQ(jump.Min.y, safe.Min.y);
        // A finger in the bottom-right corner of the safe area jumps.
        Finger(9, {jump.Max().x - 2.0f, jump.Min.y + 2.0f}, true);
        Step();
        // The ask also uses up the press, and the finger is lifted next, so each window shape
        // needs a fresh touch to jump.
        EXPECT_TRUE(InputWrapper::Instance().GetUp());
        Lift(9);
    }
}

// A thumb wants 48 points: phones sideways and upright, by window pixels and width in points.
TEST_F(PanelTest, TheRunButtonsAreAThumbWideOnPhonesEitherWayRound) {
    auto* renderer = world->GetService<Engine::HeadlessRenderService>();
    struct Phone {
        Engine::Viewport Window;
        float Points;
    };
    for (const Phone& phone : {Phone{{2402, 1082}, 915}, Phone{{2532, 1170}, 844},
                               Phone{{1082, 2402}, 412}, Phone{{1080, 2400}, 360}}) {
        SCOPED_TRACE(std::to_string(phone.Window.WindowWidth) + "x" +
                     std::to_string(phone.Window.WindowHeight));
        renderer->SetOutputViewport(phone.Window);
        Step();
        // Converts pixels to points. On the window 1080 pixels wide and 360 points across, a pixel
        // is a third of a point, so 48 points need a picture 144 pixels wide. The limit of 47.99
        // leaves room for rounding.
        const float pointsPerPixel = phone.Points / phone.Window.ScreenSize().x;
        for (const char* picture : {"LeftPicture", "RightPicture"})
            EXPECT_GE(Area(picture).Size.x * pointsPerPixel, 47.99f) << picture;
    }
}

TEST_F(PanelTest, HiddenUntilTheFirstTouchNeverShownByTheMouseAndFadedByAKeyboard) {
    auto* fade = world->FindObjectOfType<Skipmoor::OnScreenControlsFade>();
    EXPECT_EQ(fade->Alpha(), fade->HiddenAlpha) << "a run starts on the mouse";
    Input::State().PressMouse(Engine::MouseButton::Left, Area("Jump").Center());
    // Half a second, time enough for a fade to finish; the comparisons with the end values are
    // exact.
    Step(30);
    Input::State().ReleaseMouse(Engine::MouseButton::Left, Area("Jump").Center());
    EXPECT_EQ(fade->Alpha(), fade->HiddenAlpha) << "a click shows no touch buttons";
    Finger(3, Area("Left").Center(), true);
    Step(30);
    EXPECT_EQ(fade->Alpha(), fade->ShownAlpha);
    Lift(3);
    // Set by hand, since lifting the finger leaves Touch as the last device and the buttons would
    // stay shown.
    Input::State().LastDevice = Engine::InputState::Device::Keyboard;
    Step(30);
    EXPECT_EQ(fade->Alpha(), fade->HiddenAlpha);
    Finger(3, Area("Left").Center(), true);
    // A single frame after the touch, with the panel hidden until then: the hit areas must work
    // without waiting for the fade.
    Step();
    EXPECT_TRUE(InputWrapper::Instance().GetLeft()) << "the first touch already presses";
    Step(30);
    EXPECT_EQ(fade->Alpha(), fade->ShownAlpha);
    EXPECT_LT(fade->ShownAlpha, 1.0f) << "the level shows through the buttons";
    Lift(3);
}

TEST_F(PanelTest, EnablingWhileAFingerRestsKeepsLeftOffUntilPressedAgain) {
    InputWrapper& input = InputWrapper::Instance();
    Finger(4, Area("Left").Center(), true);
    Step();
    // Enabling drops the on-screen left that the finger set a frame earlier, although control was
    // not switched off first.
    input.EnableInput(true);
    // The same finger, now resting: without a new beginning it must not set left again. Finger 5
    // below does begin, and so it does.
    Finger(4, Area("Left").Center(), false);
    Step();
    EXPECT_FALSE(input.GetLeft());
    Lift(4);
    Finger(5, Area("Left").Center(), true);
    Step();
    EXPECT_TRUE(input.GetLeft());
    Lift(5);
}

}  // namespace
