#include "engine/ui/ui_navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/key_called.h"
#include "ui_fixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

// The actions that play the navigation's roles, bound as the game binds them.
constexpr ActionEntry MENU_ACTIONS[] = {
    {"left", 0, {"Left", nullptr}, GamepadButton::DpadLeft, {}, nullptr, UiRole::Left},
    {"right", 0, {"Right", nullptr}, GamepadButton::DpadRight, {}, nullptr, UiRole::Right},
    {"up", 0, {"Up", nullptr}, GamepadButton::DpadUp, {}, nullptr, UiRole::Up},
    {"down", 0, {"Down", nullptr}, GamepadButton::DpadDown, {}, nullptr, UiRole::Down},
    {"press", 0, {"Enter", nullptr}, GamepadButton::A, {}, nullptr, UiRole::Press},
};

struct NavigationTest : UiTest {
    // Six slots in two rows of three, and an on-screen control that focus must skip.
    NavigationTest() {
        Actions::Use(MENU_ACTIONS);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                slots.push_back(AddButton("Slot", {400.0f + 200.0f * column, 500.0f - 200.0f * row},
                                          {100, 100}));
        control = AddButton("Left", {450, 100}, {100, 100});
        control->Target->Navigable = false;
    }
    void Tap(Key key) {
        In().Press(key);
        Frame();
        In().Release(key);
    }
    void Pad(GamepadButton button) {
        In().PadDown[static_cast<size_t>(button)] = true;
        In().LastDevice = InputState::Device::Gamepad;
        Frame();
    }
    ~NavigationTest() override { Actions::Use({}); }
    Button* Focused() { return ui->Navigation().Focused(); }

    std::vector<std::unique_ptr<Counted>> slots;
    std::unique_ptr<Counted> control;
};

}  // namespace

TEST_F(NavigationTest, ArrowsAndPadMoveTheFocusToTheNearestButtonThatWay) {
    EXPECT_EQ(Focused(), nullptr);
    Tap(KeyCalled("Right"));  // nothing focused: the first button
    EXPECT_EQ(Focused(), slots[0]->Target);
    Tap(KeyCalled("Right"));
    EXPECT_EQ(Focused(), slots[1]->Target);
    Tap(KeyCalled("Down"));
    EXPECT_EQ(Focused(), slots[4]->Target);
    Tap(KeyCalled("Down"));  // only the non-navigable control lies below
    EXPECT_EQ(Focused(), slots[4]->Target);
    slots[5]->Target->SetInteractable(false);
    Tap(KeyCalled("Right"));  // a disabled button takes no focus, and the next row is not that way
    EXPECT_EQ(Focused(), slots[4]->Target);
    Pad(GamepadButton::DpadLeft);
    EXPECT_EQ(Focused(), slots[3]->Target);
    Pad(GamepadButton::DpadUp);
    EXPECT_EQ(Focused(), slots[0]->Target);
}

TEST_F(NavigationTest, EnterAndPadAClickTheFocusedButton) {
    Tap(KeyCalled("Enter"));  // no focus yet: nothing
    Tap(KeyCalled("Down"));
    Tap(KeyCalled("Enter"));
    EXPECT_EQ(slots[0]->Presses, 1);
    EXPECT_EQ(slots[0]->Releases, 1);
    EXPECT_EQ(slots[0]->Clicks, 1);
    Pad(GamepadButton::A);
    EXPECT_EQ(slots[0]->Clicks, 2);
    // The focused button's panel hidden: its button is not pressed any more.
    slots[0]->Target->Owner().SetActive(false);
    Tap(KeyCalled("Enter"));
    EXPECT_EQ(slots[0]->Clicks, 2);
}

TEST_F(NavigationTest, FocusFrameShowsWhileTheKeyboardOrPadWasUsedLast) {
    size_t plain = Frame().QuadCount();
    ui->Navigation().SetFocus(slots[2]->Target);
    In().LastDevice = InputState::Device::Keyboard;
    const DrawList& list = Frame();
    ASSERT_EQ(list.QuadCount(), plain + 4);
    // The four bars surround the button's rectangle (750..850 x 450..550) at the frame's thickness.
    float t = ui->Navigation().FrameThickness;
    EXPECT_EQ(list.Vertices()[plain * 4].Position, (Vec2{750 - t, 450 - t}));
    EXPECT_EQ(list.Vertices()[plain * 4].Tint, ui->Navigation().FrameColor);
    EXPECT_EQ(list.Vertices()[(plain + 1) * 4 + 2].Position, (Vec2{850 + t, 550 + t}));

    In().PressMouse(MouseButton::Left, {10, 10});
    EXPECT_EQ(Frame().QuadCount(), plain);
}
