#include "engine/graphics/render_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>

#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

class RenderIndexTest : public GraphicsTest {
protected:
    // A sprite of its own picture, named by its number, so that the draw list tells who drew.
    SpriteRenderer& AddTagged(Vec3 position, SceneObject* parent = nullptr) {
        const int tag = static_cast<int>(sprites.size());
        SceneObject& object = world.CreateObject("Sprite", parent);
        object.SetPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>(
            Sprite::Whole(SolidImage(50, 50, 0, std::to_string(tag).c_str())));
        sprites.push_back(&sprite);
        return sprite;
    }

    std::set<int> DrawnTags() {
        const DrawList& list = Draw();
        std::set<int> tags;
        for (const DrawBatch& batch : list.Batches()) tags.insert(std::stoi(batch.Texture->Name()));
        return tags;
    }

    // What drawing every renderer would show, looked at one by one.
    std::set<int> SeenOneByOne() const {
        std::set<int> tags;
        const CameraView view = camera->View();
        for (size_t tag = 0; tag < sprites.size(); ++tag) {
            if (!sprites[tag]) continue;
            const SpriteRenderer& sprite = *sprites[tag];
            DrawList scratch;
            if (sprite.IsDrawnInCurrentWorld() && sprite.MayShow(view) &&
                sprite.AppendTo(scratch, view))
                tags.insert(static_cast<int>(tag));
        }
        return tags;
    }

    // By tag; nullptr for those destroyed.
    std::vector<SpriteRenderer*> sprites;
};

// Pieces that stood still long enough to sit in chunks far from the view, then moved into it in
// every way a piece can: by itself, by an ancestor, by a new parent, by growing, by a larger
// picture, by turning active. Each shows in the very frame it moved.
TEST_F(RenderIndexTest, StillPiecesThatChangeOffScreenShowAtOnce) {
    SceneObject& group = world.CreateObject("Group");
    group.SetPosition({100.0f, 0.0f, 0.0f});
    SpriteRenderer& self = AddTagged({100.0f, 0.0f, 0.0f});
    AddTagged({101.0f, 2.0f, 0.0f}, &group);
    SpriteRenderer& adopted = AddTagged({100.0f, -2.0f, 0.0f});
    SpriteRenderer& grown = AddTagged({100.0f, 3.0f, 0.0f});
    SpriteRenderer& swapped = AddTagged({9.0f, 0.0f, 0.0f});
    SpriteRenderer& woken = AddTagged({0.0f, 1.0f, 0.0f});
    woken.Owner().SetActive(false);
    for (int frame = 0; frame < RenderIndex::SETTLE_PASSES + 2; ++frame)
        EXPECT_TRUE(DrawnTags().empty());
    EXPECT_EQ(renderer->LastStats().Visited, 1u);  // only the inactive one lies near the view

    self.Owner().SetPosition({0.0f, 0.0f, 0.0f});
    group.SetPosition({0.0f, 0.0f, 0.0f});
    SceneObject& near = world.CreateObject("Near");
    adopted.Owner().SetParent(&near, false);
    adopted.Owner().SetLocalPosition({-1.0f, -1.0f, 0.0f});
    grown.SetSize({210.0f, 1.0f});  // from x = -5 to 205: across the view
    grown.Owner().SetPosition({100.0f, 2.0f, 0.0f});
    swapped.SetSprite(Sprite::Whole(SolidImage(400, 50, 0, "4")));  // 8 units wide
    woken.Owner().SetActive(true);
    EXPECT_EQ(DrawnTags(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(DrawnTags(), SeenOneByOne());
}

// A random scene played over many frames: pieces move, jump, grow, turn off and on, change
// parent and go, the camera travels; the frame always draws exactly what looking at every
// renderer would.
TEST_F(RenderIndexTest, DrawsWhatLookingAtEveryRendererWould) {
    std::mt19937 random(7);
    auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    std::vector<SceneObject*> parents;
    for (int i = 0; i < 8; ++i) {
        parents.push_back(&world.CreateObject("Parent"));
        parents.back()->SetPosition({uniform(-100.0f, 100.0f), uniform(-20.0f, 20.0f), 0.0f});
    }
    for (int i = 0; i < 600; ++i) {
        SceneObject* parent = i % 3 == 0 ? parents[i % parents.size()] : nullptr;
        AddTagged({uniform(-150.0f, 150.0f), uniform(-30.0f, 30.0f), uniform(-2.0f, 30.0f)},
                  parent);
    }
    auto anySprite = [&]() -> SpriteRenderer& {
        for (;;)
            if (SpriteRenderer* sprite = sprites[random() % sprites.size()]) return *sprite;
    };
    for (int frame = 0; frame < 240; ++frame) {
        camera->Owner().SetPosition({std::sin(frame * 0.03f) * 120.0f, 0.0f, CAMERA_Z});
        for (int change = 0; change < 6; ++change) {
            SpriteRenderer& sprite = anySprite();
            SceneObject& object = sprite.Owner();
            switch (random() % 6) {
                case 0: object.SetPosition({uniform(-150, 150), uniform(-30, 30), 0.0f}); break;
                case 1: sprite.SetSize({uniform(0.5f, 20.0f), uniform(0.5f, 3.0f)}); break;
                case 2: object.SetActive(!object.ActiveSelf()); break;
                case 3: object.SetParent(parents[random() % parents.size()], true); break;
                case 4:
                    parents[random() % parents.size()]->SetPosition(
                        {uniform(-100.0f, 100.0f), uniform(-20.0f, 20.0f), 0.0f});
                    break;
                default: object.SetLocalScale({uniform(-2.0f, 2.0f), 1.0f, 1.0f}); break;
            }
        }
        // One piece goes for good every few frames.
        if (frame % 10 == 9) {
            SpriteRenderer& gone = anySprite();
            world.Destroy(gone.Owner());
            std::replace(sprites.begin(), sprites.end(), &gone,
                         static_cast<SpriteRenderer*>(nullptr));
            world.Frame(0.0);
        }
        ASSERT_EQ(DrawnTags(), SeenOneByOne()) << "frame " << frame;
    }
}

// A large field of still pieces: a frame looks at those near the view, wherever it is, not at
// the field; chunks of pieces that went take nothing from later frames.
TEST_F(RenderIndexTest, AFrameLooksAtWhatIsNearTheView) {
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 100; ++y)
            AddTagged({static_cast<float>(x) * 1.28f, static_cast<float>(y) * -1.28f, 0.0f});
    for (float x : {20.0f, 250.0f, 490.0f}) {
        camera->Owner().SetPosition({x, -20.0f, CAMERA_Z});
        const size_t drawn = DrawnTags().size();
        EXPECT_GT(drawn, 50u);
        // The view at the pieces' depth is about 15 by 8.4 units; the chunks around it hold
        // about 3 times as much.
        EXPECT_LT(renderer->LastStats().Visited, drawn * 5) << "at x = " << x;
    }
    EXPECT_EQ(RenderIndex::Instance().ChunkedCount(), 40000u);
}

}  // namespace
}  // namespace Engine::Testing
