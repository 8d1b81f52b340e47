#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/line_renderer.h"
#include "engine/scene.h"
#include "engine/util/resources.h"
#include "engine/util/temporary_folder.h"
#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

class RenderServiceTest : public GraphicsTest {
protected:
    // The tags of the drawn quads' images, in drawing order.
    std::vector<int> DrawnTags() {
        const DrawList& list = Draw();
        std::vector<int> tags;
        for (const DrawBatch& batch : list.Batches())
            for (size_t i = 0; i < batch.IndexCount / 6; ++i)
                tags.push_back(batch.Texture ? std::stoi(batch.Texture->Name()) : -1);
        return tags;
    }
    static SpritePtr Tagged(int tag) {
        return Sprite::Whole(SolidImage(50, 50, 0, std::to_string(tag).c_str()));
    }
};

TEST_F(RenderServiceTest, OrderBySortingOrderThenFartherFirst) {
    AddSprite({0.0f, 0.0f, 0.0f}, Tagged(1), 0);
    AddSprite({0.5f, 0.0f, 2.57f}, Tagged(2), 0);
    AddSprite({-0.5f, 0.0f, 5.0f}, Tagged(3), 1);
    AddSprite({0.2f, 0.0f, 2.31f}, Tagged(4), 0);
    AddSprite({0.1f, 0.0f, 0.0f}, Tagged(5), -2);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{5, 2, 4, 1, 3}));
}

TEST_F(RenderServiceTest, SpritesOfOneImageShareABatchAcrossCreationOrder) {
    SpritePtr ground = Tagged(1), grass = Tagged(2), coin = Tagged(3);
    for (int i = 0; i < 30; ++i) {
        SpritePtr sprite = i % 3 == 0 ? ground : i % 3 == 1 ? grass : coin;
        const int row = i / 10;
        AddSprite({static_cast<float>(i % 10) - 5.0f, static_cast<float>(row), 0.0f}, sprite);
    }
    Draw();
    EXPECT_EQ(renderer->LastStats().Quads, 30u);
    EXPECT_EQ(renderer->LastStats().Batches, 3u);
    // A different sorting order or depth between them splits the batches again.
    AddSprite({0.0f, 0.0f, 0.0f}, ground, 1);
    AddSprite({0.0f, 0.0f, 0.0f}, grass, 2);
    AddSprite({0.0f, 0.0f, 0.0f}, ground, 3);
    Draw();
    EXPECT_EQ(renderer->LastStats().Batches, 6u);
}

TEST_F(RenderServiceTest, OnlyWhatTheCameraSeesIsSubmitted) {
    // Half the visible width at the play plane is about 7.45 units.
    AddSprite({0.0f, 0.0f, 0.0f}, Tagged(1));
    AddSprite({7.8f, 0.0f, 0.0f}, Tagged(2));    // overlaps the right edge
    AddSprite({9.0f, 0.0f, 0.0f}, Tagged(3));    // wholly right of the screen
    AddSprite({0.0f, -6.0f, 0.0f}, Tagged(4));   // below
    AddSprite({0.0f, 0.0f, -17.0f}, Tagged(5));  // behind the camera
    AddSprite({0.0f, 0.0f, -16.7f}, Tagged(6));  // nearer than the near clip
    AddSprite({11.0f, 0.0f, 10.0f}, Tagged(7));  // far back: the view is wider there
    EXPECT_EQ(DrawnTags(), (std::vector<int>{7, 1, 2}));
    // The one wholly to the right lies in a chunk the view cannot reach: it is not looked at.
    EXPECT_EQ(renderer->LastStats().Visited, 6u);
    EXPECT_EQ(renderer->LastStats().Drawn, 3u);
    // Moving the camera brings the right-hand sprite in.
    camera->Owner().SetPosition({9.0f, 0.0f, CAMERA_Z});
    EXPECT_EQ(DrawnTags(), (std::vector<int>{7, 2, 3}));
}

TEST_F(RenderServiceTest, DisabledInactiveAndTemplateRenderersAreNotDrawn) {
    AddSprite({0.0f, 0.0f, 0.0f}, Tagged(1)).SetEnabled(false);
    SpriteRenderer& hidden = AddSprite({0.0f, 0.0f, 0.0f}, Tagged(2));
    SceneObject& child = world.CreateObject("Child", &hidden.Owner());
    child.AddComponent<SpriteRenderer>(Tagged(3));
    hidden.Owner().SetActive(false);
    Prefab prefab = Prefab::Create("Template");
    prefab.Root().AddComponent<SpriteRenderer>(Tagged(4));
    AddSprite({0.0f, 0.0f, 0.0f}, Tagged(5));
    EXPECT_EQ(DrawnTags(), (std::vector<int>{5}));
    // A clone of the template is drawn.
    world.Instantiate(prefab);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{4, 5}));
}

TEST_F(RenderServiceTest, WithoutACameraOnlyOverlaysAreDrawn) {
    struct Overlay : RenderOverlay {
        void AppendTo(DrawList& list) override {
            list.AddQuad(nullptr, {Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}}, {}, {});
        }
    } overlay;
    renderer->AddOverlay(overlay);
    AddSprite({0.0f, 0.0f, 0.0f}, Tagged(1));
    world.Destroy(camera->Owner());
    world.Frame(0.0);
    EXPECT_EQ(DrawnTags(), (std::vector<int>{-1}));
    EXPECT_EQ(renderer->LastBackground(), (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    renderer->RemoveOverlay(overlay);
    EXPECT_EQ(Draw().QuadCount(), 0u);
}

TEST_F(RenderServiceTest, LinesDrawOneQuadPerSegmentAtTheirWidth) {
    SceneObject& object = world.CreateObject("Line");
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}});
    line.SetWidth(0.5f);
    const DrawList& list = Draw();
    ASSERT_EQ(list.QuadCount(), 2u);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].Texture, nullptr);
    // The first segment runs along x: its quad is 0.5 units tall at the play plane.
    float top = camera->ScreenToWorld(list.Vertices()[2].Position, 0.0f).y;
    float bottom = camera->ScreenToWorld(list.Vertices()[1].Position, 0.0f).y;
    EXPECT_NEAR(std::fabs(top - bottom), 0.5f, 1e-4);
    // In local space the positions follow the object.
    line.SetUseWorldSpace(false);
    object.SetPosition({0.0f, 0.0f, 3.2f});
    EXPECT_FLOAT_EQ(line.Depth(), 3.2f);
    line.SetPositions({{0.0f, 0.0f, 0.0f}});
    EXPECT_EQ(Draw().QuadCount(), 0u);
}

// Renderers that surely lie off the screen are not looked at; a far one that the perspective
// brings into view, or a long one that crosses the view, is drawn.
TEST_F(RenderServiceTest, OffScreenRenderersAreNotVisited) {
    AddSprite({0.0f, 0.0f, 0.0f}, Tagged(1));
    AddSprite({40.0f, 0.0f, 0.0f}, Tagged(2));    // far right of the view at z = 0
    AddSprite({40.0f, 0.0f, 200.0f}, Tagged(3));  // as far right, but deep behind: in view
    SpriteRenderer& ground = AddSprite({-100.0f, -1.0f, 0.0f}, Tagged(4));
    ground.SetSize({300.0f, 1.0f});  // from far left to far right
    EXPECT_EQ(DrawnTags(), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(renderer->LastStats().Visited, 3u);
    EXPECT_EQ(renderer->LastStats().Drawn, 3u);
}

// Once a newly opened scene has drawn its first frame, the store forgets the pictures of the
// scenes before it (a later load reads a fresh image) and keeps the ones the new scene shows.
TEST_F(RenderServiceTest, AnOpenedSceneKeepsOnlyItsOwnPictures) {
    TemporaryFolder folder;
    Resources::SetRoot(folder.Path());
    Sprites::ClearCache();
    for (const char* name : {"First", "Second"})
        ASSERT_TRUE(SolidImage(4, 4)->SavePng(folder.Path() / (std::string(name) + ".png")));
    for (const char* name : {"First", "Second"})
        SceneRegistry::Register(std::string("Shows") + name, [name](World& w) {
            w.CreateObject(name).AddComponent<SpriteRenderer>(Sprites::Load(name));
        });
    world.OpenScene("ShowsFirst");
    Draw();
    const uint64_t first = Sprites::Load("First")->GetImage()->Id();
    world.OpenScene("ShowsSecond");
    Draw();
    EXPECT_EQ(Sprites::Load("First")->GetImage()->Id(), first);  // the new scene has not drawn
    Draw();
    const std::shared_ptr<const Image> second = Sprites::Load("Second")->GetImage();
    EXPECT_NE(Sprites::Load("First")->GetImage()->Id(), first);
    Draw();
    EXPECT_EQ(Sprites::Load("Second")->GetImage(), second);
    Sprites::ClearCache();
}

}  // namespace
}  // namespace Engine::Testing
