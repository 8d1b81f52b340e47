// A pointer that goes down on no part of the interface reaches the collider under it.
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "ui_fixture.h"

namespace Engine::Testing {
namespace {

// Sits on the same object as the collider and records what reaches it, so each test can tell a
// delivered press from a swallowed one.
class PointerCounter : public Component {
    SKIPMOOR_COMPONENT(PointerCounter)
public:
    void OnPointerDown() override { ++Downs; }
    void OnPointerUp() override { ++Ups; }
    int Downs = 0;
    int Ups = 0;
};

struct PointerPickingTest : UiTest {
    PointerPickingTest() {
        world.AddService(std::make_unique<PhysicsService>());
        SceneObject& eye = world.CreateObject("Camera");
        eye.SetPosition({0, 0, -10});
        eye.AddComponent<Camera>().SetOrthographic(true);  // 10 units tall: 72 pixels a unit
        SceneObject& box = world.CreateObject("Shop");
        // At 72 pixels a unit the 2 by 2 box spans 144 pixels, so around the screen centre it
        // covers x 568 to 712 and y 288 to 432; (100, 100) lies well outside.
        box.AddComponent<BoxCollider>().SetSize({2, 2});
        counter = &box.AddComponent<PointerCounter>();
    }
    PointerCounter* counter;
};

TEST_F(PointerPickingTest, PressAndReleaseOnAColliderReachItsComponents) {
    Frame();
    Vec2 centre{640, 360};
    In().PressMouse(MouseButton::Left, centre);
    Frame();
    EXPECT_EQ(counter->Downs, 1);
    In().ReleaseMouse(MouseButton::Left, {0, 0});  // released elsewhere: still its release
    Frame();
    EXPECT_EQ(counter->Ups, 1);

    In().PressMouse(MouseButton::Left, {100, 100});  // beside the collider
    Frame();
    In().ReleaseMouse(MouseButton::Left, {100, 100});
    Frame();
    EXPECT_EQ(counter->Downs, 1);
}

TEST_F(PointerPickingTest, TheInterfaceTakesThePointerFirst) {
    // The button spans x 540 to 740 and y 260 to 460, hiding the whole box. Keep the returned
    // record alive while frames run, because the button's callbacks write through a raw pointer to
    // it.
    auto button = AddButton("Cover", {640, 360}, {200, 200});
    Frame();
    In().PressMouse(MouseButton::Left, {640, 360});
    Frame();
    In().ReleaseMouse(MouseButton::Left, {640, 360});
    Frame();
    EXPECT_EQ(button->Clicks, 1);
    EXPECT_EQ(counter->Downs, 0);
}

}  // namespace
}  // namespace Engine::Testing
