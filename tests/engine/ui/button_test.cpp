/*
 * Feeds mouse and touch input to buttons through the shared UI fixture and counts the presses,
 * releases and clicks they report. Input is only queued by the calls; it takes effect when Frame
 * runs, so each test sets input, runs a frame and then reads the counters. A click needs a press
 * and a release on the same button, while a release is also reported when the hold ends in another
 * way. The rest covers which widget is hit, how held and disabled buttons look, and handlers that
 * throw.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/util/log.h"
#include "ui_fixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {

// With a size of 200 by 100 a button here spans 540..740 by 310..410, so OUTSIDE is well clear of
// it.
constexpr Vec2 CENTER{640.0f, 360.0f};
constexpr Vec2 OUTSIDE{50.0f, 50.0f};

}  // namespace

TEST_F(UiTest, MousePressReleaseAndClickOnTheSameButton) {
    auto button = AddButton("Play", CENTER, {200, 100});
    In().PressMouse(MouseButton::Left, CENTER);
    Frame();
    EXPECT_EQ(button->Presses, 1);
    EXPECT_TRUE(button->Target->IsHeld());
    EXPECT_EQ(ui->HeldBy(UiService::MOUSE_POINTER), button->Target);
    Frame();  // held: nothing new
    // This is (730, 400), still inside the button, so the pointer may move between press and
    // release and still click.
    In().ReleaseMouse(MouseButton::Left, CENTER + Vec2{90, 40});
    Frame();
    EXPECT_EQ(button->Releases, 1);
    EXPECT_EQ(button->Clicks, 1);
    EXPECT_FALSE(button->Target->IsHeld());

    // Pressed on it and let go elsewhere: released, not clicked.
    Drag(CENTER, OUTSIDE);
    EXPECT_EQ(button->Presses, 2);
    EXPECT_EQ(button->Releases, 2);
    EXPECT_EQ(button->Clicks, 1);

    // Pressed elsewhere and let go on it: nothing at all.
    Drag(OUTSIDE, CENTER);
    EXPECT_EQ(button->Presses, 2);
    EXPECT_EQ(button->Clicks, 1);
}

TEST_F(UiTest, PressAndReleaseWithinOneFrameHoldForThatFrameAndClickAtTheNext) {
    auto button = AddButton("Play", CENTER, {200, 100});
    // The same tap by mouse and by finger; both must follow the same rule.
    const std::function<void()> taps[] = {[] {
                                              In().PressMouse(MouseButton::Left, CENTER);
                                              In().ReleaseMouse(MouseButton::Left, CENTER);
                                          },
                                          [] {
                                              TouchDown(7, CENTER);
                                              TouchUp(7, CENTER);
                                          }};
    // The counters carry over between rounds. The second tap starts from one release and expects
    // two presses with that one release, then two of each.
    for (int i = 0; i < 2; ++i) {
        taps[i]();
        Frame();
        EXPECT_EQ(button->Presses, i + 1);
        EXPECT_EQ(button->Releases, i) << "held through the frame of the tap";
        EXPECT_TRUE(button->Target->IsHeld());
        Frame();
        EXPECT_EQ(button->Releases, i + 1);
        EXPECT_EQ(button->Clicks, i + 1);
        EXPECT_FALSE(button->Target->IsHeld());
    }
}

TEST_F(UiTest, DisabledButtonIgnoresClicksAndShowsItsDisabledTint) {
    auto button = AddButton("Slot", CENTER, {100, 100});
    button->Target->SetInteractable(false);
    In().PressMouse(MouseButton::Left, CENTER);
    Frame();
    In().ReleaseMouse(MouseButton::Left, CENTER);
    const DrawList& list = Frame();
    // A zero sum is enough, as the counters only count up.
    EXPECT_EQ(button->Presses + button->Releases + button->Clicks, 0);
    EXPECT_EQ(list.Vertices()[0].Tint, button->Target->DisabledTint);

    // The earlier press and release left no trace, so the single click below comes from this
    // second pair alone.
    button->Target->SetInteractable(true);
    In().PressMouse(MouseButton::Left, CENTER);
    EXPECT_EQ(Frame().Vertices()[0].Tint, button->Target->PressedTint);
    In().ReleaseMouse(MouseButton::Left, CENTER);
    EXPECT_EQ(Frame().Vertices()[0].Tint, (Color{}));
    EXPECT_EQ(button->Clicks, 1);
}

TEST_F(UiTest, TwoFingersHoldTwoButtonsAtOnce) {
    auto left = AddButton("Left", {100, 100}, {120, 120});
    auto jump = AddButton("Jump", {1180, 100}, {120, 120});

    TouchDown(1, {100, 100});
    Frame();
    TouchDown(2, {1180, 100});
    Frame();
    EXPECT_TRUE(left->Target->IsHeld());
    EXPECT_TRUE(jump->Target->IsHeld());
    EXPECT_EQ(ui->HeldBy(1), left->Target);
    EXPECT_EQ(ui->HeldBy(2), jump->Target);

    TouchUp(2, {1180, 100});
    Frame();
    EXPECT_EQ(jump->Clicks, 1);
    EXPECT_TRUE(left->Target->IsHeld());
    EXPECT_EQ(left->Releases, 0);

    // A second finger on the held button: one press, released when the last finger lifts.
    TouchDown(3, {110, 90});
    Frame();
    EXPECT_EQ(left->Presses, 1);
    // Finger 3 is still down, so lifting finger 1 must not release the button.
    TouchUp(1, {100, 100});
    Frame();
    EXPECT_EQ(left->Releases, 0);
    // The button spans 40..160 on both axes, so the last finger lifts outside it: a release
    // without a click.
    TouchUp(3, {500, 500});
    Frame();
    EXPECT_EQ(left->Releases, 1);
    EXPECT_EQ(left->Clicks, 0);
}

TEST_F(UiTest, HitAreaCanBeLargerThanThePicture) {
    auto button = AddButton("Jump", CENTER, {100, 100});
    // The picture spans 590..690 by 310..410, and the padding widens the hit area on each side to
    // 560..720 by 300..420. So x = 715 hits, while y = 425 misses.
    button->Target->HitPadding = {30, 10};
    Vec2 beside = CENTER + Vec2{75, 0};
    Vec2 above = CENTER + Vec2{0, 65};
    EXPECT_EQ(ui->ButtonAt(beside), button->Target);
    EXPECT_EQ(ui->ButtonAt(above), nullptr);
    TouchDown(4, beside);
    TouchUp(4, beside);
    // The tap is pressed in the first frame and clicks in the second, so both are needed.
    Frame();
    Frame();
    EXPECT_EQ(button->Clicks, 1);
}

TEST_F(UiTest, TopmostWidgetTakesThePointer) {
    auto below = AddButton("Below", CENTER, {200, 200});
    // A later sibling is drawn on top; a panel background blocks, a text does not.
    SceneObject& panel = AddPanel("Panel", CENTER + Vec2{100, 0}, {200, 200});
    panel.AddComponent<ImageWidget>();
    world.CreateObject("Caption", canvasObject).AddComponent<Text>("over everything");

    // The button spans x 540..740 and the panel 640..840. x = 690 lies in the overlap, where the
    // panel blocks; x = 590 is on the button alone.
    EXPECT_EQ(ui->ButtonAt(CENTER + Vec2{50, 0}), nullptr);
    EXPECT_EQ(ui->ButtonAt(CENTER - Vec2{50, 0}), below->Target);
    panel.GetComponent<ImageWidget>()->BlocksPointers = false;
    EXPECT_EQ(ui->ButtonAt(CENTER + Vec2{50, 0}), below->Target);
}

TEST_F(UiTest, ButtonThatGoesAwayWhileHeldIsReleasedWithoutAClick) {
    auto hidden = AddButton("Hidden", {200, 200}, {100, 100});
    auto disabled = AddButton("Disabled", {600, 200}, {100, 100});
    auto destroyed = AddButton("Destroyed", {1000, 200}, {100, 100});
    TouchDown(1, {200, 200});
    TouchDown(2, {600, 200});
    TouchDown(3, {1000, 200});
    Frame();
    // Three ways for a held button to go away: hidden, disabled and destroyed, each under its own
    // finger.
    hidden->Target->Owner().SetActive(false);
    disabled->Target->SetInteractable(false);
    world.Destroy(destroyed->Target->Owner());
    Frame();
    EXPECT_EQ(hidden->Releases, 1);
    EXPECT_EQ(disabled->Releases, 1);
    // The destroyed button is checked through its finger, which must no longer hold anything,
    // rather than through the widget.
    EXPECT_EQ(ui->HeldBy(3), nullptr);
    // The fingers lift after the release was already reported; this must add neither a second
    // release nor a click.
    TouchUp(1, {200, 200});
    TouchUp(2, {600, 200});
    Frame();
    EXPECT_EQ(hidden->Clicks + disabled->Clicks, 0);
    EXPECT_EQ(hidden->Releases + disabled->Releases, 2);

    // The mouse lost without a release (the window lost it): released too.
    auto again = AddButton("Again", CENTER, {100, 100});
    In().PressMouse(MouseButton::Left, CENTER);
    Frame();
    In().MouseHeld.reset();
    Frame();
    EXPECT_EQ(again->Releases, 1);
    EXPECT_EQ(again->Clicks, 0);
}

TEST_F(UiTest, FailingHandlerIsLoggedAndTheFrameGoesOn) {
    auto button = AddButton("Broken", CENTER, {100, 100});
    // Replaces the click handler with one that throws. As press and release share a frame, it runs
    // in the second frame below.
    button->Target->OnClick = [] { throw std::runtime_error("no level"); };
    LogCapture log;
    In().PressMouse(MouseButton::Left, CENTER);
    In().ReleaseMouse(MouseButton::Left, CENTER);
    Frame();
    Frame();
    EXPECT_TRUE(log.Contains("no level"));
    EXPECT_EQ(button->Releases, 1);
}

TEST_F(UiTest, PressedSpriteShowsWhileHeldAndClonesAreNotHeld) {
    auto button = AddButton("Jump", CENTER, {100, 100});
    auto pressed = Sprite::Whole(Testing::SolidImage(8, 8));
    button->Target->PressedSprite = pressed;
    TouchDown(1, CENTER);
    EXPECT_EQ(Frame().Batches()[0].Texture, pressed->GetImage());

    // Copied while the finger still holds the original, so the held state must not be copied
    // along.
    SceneObject& copy = world.Instantiate(button->Target->Owner(), canvasObject);
    Button& copied = *copy.GetComponent<Button>();
    EXPECT_FALSE(copied.IsHeld());
    // The copy must point at its own image; pointing at the original's would make the two share
    // one picture.
    EXPECT_EQ(copied.Target.Get(), copy.GetComponent<ImageWidget>());
}
