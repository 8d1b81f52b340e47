/*
 * Switches the guide overlay on and off with a key and checks after each frame which lines it
 * collected and what they added to the draw list. A component draws its line in every guide pass,
 * so only the switch decides whether it appears.
 */
#include "engine/graphics/guides.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/input.h"
#include "support/key_called.h"

using namespace Engine;

namespace {

class Marker : public Component {
    SKIPMOOR_COMPONENT(Marker)
public:
    void OnDrawGuides() override { Guides::DrawLine({-1, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}); }
};

constexpr ActionEntry TOGGLE[] = {{"toggle_guides", 0, {"F3", nullptr}}};

TEST(GuidesTest, GuidesShowOnlyWhileSwitchedOnAndNeverOutsideTheirPass) {
    Actions::Use(TOGGLE);
    World world;
    auto& renderer = world.AddService(std::make_unique<HeadlessRenderService>());
    // The overlay is built on the renderer, so the renderer has to exist first.
    auto& guides = world.AddService(std::make_unique<GuideOverlay>(renderer, 0));
    SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    world.CreateObject("Marker").AddComponent<Marker>();

    Guides::DrawLine({0, 0, 0}, {5, 5, 0});  // outside a pass: nothing
    world.Frame(1.0 / 60.0);
    EXPECT_TRUE(guides.LastLines().empty());
    size_t quadsWithout = renderer.LastDrawList().Indices().size();

    Input::State().Press(KeyCalled("F3"));
    world.Frame(1.0 / 60.0);
    ASSERT_EQ(guides.LastLines().size(), 1u);
    EXPECT_EQ(guides.LastLines()[0].To, Vec3(1, 0, 0));
    // One line adds one quad: two triangles, six indices.
    EXPECT_EQ(renderer.LastDrawList().Indices().size(), quadsWithout + 6);

    // Released first, so that the second press is a new one.
    Input::State().Release(KeyCalled("F3"));
    Input::State().Press(KeyCalled("F3"));
    world.Frame(1.0 / 60.0);
    EXPECT_FALSE(guides.Visible());
    EXPECT_TRUE(guides.LastLines().empty());
    // The action table outlives this test, so it is emptied for later ones.
    Actions::Use({});
}

}  // namespace
