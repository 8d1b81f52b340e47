// The level object's start-up in the authored scene, the level camera with its clamp, the camera
// backdrop and the level scene's loading and discarding.
#include "entities/level.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/image.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/sequence.h"
#include "engine/util/log.h"
#include "entities/background.h"
#include "entities/interactive_sign_controller.h"
#include "entities/level_camera.h"
#include "entities/level_handler_utils.h"
#include "level_content/level_style_handler.h"
#include "level_fixture.h"

using Engine::Rect;
using Engine::Vec3;
using Skipmoor::LevelCamera;

namespace {

TEST_F(LevelSceneTest, LevelStartUpSetsGravityStartsMusicAndMakesCameraAndBackground) {
    // Start from a pull other than the level's, so that the -30 read below can only come from the
    // level's start-up.
    Engine::Physics::SetGravity({0.0f, -9.81f});
    OpenLevel(1);
    Skipmoor::Level* level = Skipmoor::Level::Instance();
    ASSERT_TRUE(level);
    EXPECT_EQ(Engine::Physics::Gravity(), Engine::Vec2(0.0f, -30.0f));
    EXPECT_EQ(level->player.Get(), world->FindObjectOfType<Skipmoor::PlayerController>());
    Engine::SceneObject& root = level->Owner();
    ASSERT_TRUE(root.FindChild("PlayerCamera"));
    EXPECT_TRUE(root.FindChild("PlayerCamera")->FindChild("Background"))
        << "moved under the camera";
    EXPECT_EQ(level->background->Owner().ChildCount(), 3u);
    // The backdrop and the clear colour are the level style's sky, the town's here.
    const Engine::SpritePtr& sky = ::Level::LevelStyleHandler::Sky();
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->GetImage()->Name(), "Sky");
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(
            level->background->Owner().Child(i).GetComponent<Engine::SpriteRenderer>()->GetSprite(),
            sky);
    // The clear colour is read from the sky picture's own pixel (0, 0), so the test holds whatever
    // colour that picture has.
    EXPECT_EQ(level->playerCamera->Camera()->BackgroundColor(), *sky->GetImage()->PixelColor(0, 0));
    EXPECT_NE(level->SkyColor, (Engine::Color{0.353f, 0.698f, 0.941f, 1.0f})) << "no day blue";
    // The audio player's object can carry several sources, so the test looks through its
    // components for one that is playing instead of relying on their order.
    const Engine::AudioSource* music = nullptr;
    for (const auto& component : Skipmoor::AudioPlayer::Instance().Owner().Components())
        if (auto* source = dynamic_cast<Engine::AudioSource*>(component.get());
            source && source->IsPlaying())
            music = source;
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Clip()->Name(), "Music/Level");
    EXPECT_TRUE(music->Loop());
    // The camera follows the player, one unit above it and at z = -16.8.
    const Vec3 player = level->player->Owner().Position();
    const Vec3 camera = level->playerCamera->Owner().Position();
    EXPECT_NEAR(camera.x, player.x, 1e-4f);
    EXPECT_NEAR(camera.y, player.y + 1.0f, 1e-4f);
    EXPECT_NEAR(camera.z, -16.8f, 1e-4f);
    // The player stands on the start ground.
    Step(60);
    EXPECT_TRUE(level->player->Get_Grounded());

    // Only the level's object is destroyed here. The camera is its child and the backdrop is the
    // camera's child, so both must go with it, and the searches by name after the next step would
    // find one left behind.
    Engine::World::Current().Destroy(root);
    Step();
    EXPECT_FALSE(Skipmoor::Level::Instance());
    EXPECT_FALSE(world->Find("PlayerCamera"));
    EXPECT_FALSE(world->Find("Background"));
}

TEST_F(LevelSceneTest, GravityWithTheLevelsVerticalPullIsLeftAsItIs) {
    // The sideways 0.5 is the marker. The vertical part already is -30, so start-up has nothing to
    // change, and writing a whole new vector would show as a lost 0.5.
    Engine::Physics::SetGravity({0.5f, -30.0f});
    OpenLevel(2);
    EXPECT_EQ(Engine::Physics::Gravity(), Engine::Vec2(0.5f, -30.0f));
}

TEST_F(LevelSceneTest, GravitySetOnAStartedLevelTakesEffectAtOnce) {
    OpenLevel(1);
    // No step follows before the check, so the call itself has to pass the new pull on to the
    // physics.
    Skipmoor::Level::Instance()->SetGravity(-12.0f);
    EXPECT_EQ(Engine::Physics::Gravity(), Engine::Vec2(0.0f, -12.0f));
}

TEST_F(LevelSceneTest, ThePlayerIsDrawnInFrontOfEveryPieceSignsIncluded) {
    OpenLevel(1);  // starts between two signs
    Skipmoor::Level* level = Skipmoor::Level::Instance();
    ASSERT_TRUE(level && level->player);
    auto* sign = world->FindObjectOfType<Skipmoor::InteractiveSignController>();
    ASSERT_TRUE(sign);
    // The player stands at the sign.
    level->player->Owner().SetPosition(sign->Owner().Position());
    // The draw list belongs to the last frame drawn, so a step is needed after the move before the
    // batches are read.
    Step();
    const auto* render = world->GetService<Engine::RenderService>();
    const auto& batches = render->LastDrawList().Batches();
    ASSERT_FALSE(batches.empty());
    const auto* player = level->player->Owner().GetComponent<Engine::SpriteRenderer>();
    // Batches are drawn in list order, so the last one covers those before it. The player's
    // picture has to be there even though player and sign now share a position.
    EXPECT_EQ(batches.back().Texture, player->GetSprite()->GetImage())
        << "the level scene has no interface: the player's picture is drawn last";
}

TEST_F(LevelSceneTest, CameraLooksAboveThePlayerAndHoldsWhenTheTargetGoes) {
    Engine::SceneObject& player = world->CreateObject("Player");
    player.SetLocalPosition({10, 2});
    LevelCamera& camera = world->CreateObject("PlayerCamera").AddComponent<LevelCamera>();
    camera.SetTarget(&player);
    camera.Offset = Skipmoor::Level::CAMERA_OFFSET;
    EXPECT_FALSE(camera.Camera()->Orthographic());
    EXPECT_EQ(camera.Camera()->FieldOfView(), 28.0f);
    Step();
    // The target at (10, 2) plus the offset of one up and -16.8 in depth gives (10, 3, -16.8).
    EXPECT_EQ(camera.Owner().Position(), Vec3(10, 3.0f, -16.8f));
    world->Destroy(player);
    // With the target destroyed the camera must neither fail nor jump to the origin. Several steps
    // show that it keeps the last position and doesn't drift.
    Step(3);
    EXPECT_EQ(camera.Owner().Position(), Vec3(10, 3.0f, -16.8f));
}

// One clamp case: the level's rectangle as left, bottom, width and height, the target's position,
// and where the camera must stand after one step.
struct ClampCase {
    Rect Level;
    Engine::Vec2 Target;
    Vec3 Expected;
};

class CameraClampTest : public LevelSceneTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CameraClampTest, KeepsTheViewInsideTheLevel) {
    Engine::SceneObject& target = world->CreateObject("Target");
    target.SetLocalPosition(GetParam().Target);
    LevelCamera& camera = world->CreateObject("PlayerCamera").AddComponent<LevelCamera>();
    camera.depth = 0.0f;
    // The view rectangle is relative to the camera: it reaches 5 units to either side and 3 up and
    // down. The camera's x must therefore stay between the level's left + 5 and right - 5, and its
    // y between bottom + 3 and top - 3.
    camera.SetBoundRestrictions(GetParam().Level, {-5, -3, 10, 6}, true);
    camera.SetTarget(&target);
    Step();
    EXPECT_EQ(camera.Owner().Position(), GetParam().Expected);
}

// In the 100 x 20 level x may run from 5 to 95 and y from 3 to 17. A target at x = 2 is held at 5,
// one at (99, 19) at (95, 17), and (50, 10) is left alone. In the 4 x 4 level the limits cross, x
// being at least 5 but at most -1, and the lower limit is the one kept, which gives (5, 3).
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraClampTest,
    ::testing::Values(ClampCase{{0, 0, 100, 20}, {2, 10}, {5, 10, 0}},
                      ClampCase{{0, 0, 100, 20}, {99, 19}, {95, 17, 0}},
                      ClampCase{{0, 0, 100, 20}, {50, 10}, {50, 10, 0}},
                      // Narrower and lower than the view: the left and bottom edges win.
                      ClampCase{{0, 0, 4, 4}, {3, 3}, {5, 3, 0}}));

Engine::SpritePtr Picture(int width, int height) {
    // Four bytes a pixel, all at 255. The tests using this picture depend on its size, not on what
    // it shows.
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    return Engine::Sprite::Whole(Engine::Image::FromPixels(width, height, pixels, "backdrop"));
}

TEST_F(LevelSceneTest, BackdropTilesAroundTheCameraAndTravelsWithIt) {
    Engine::SceneObject& eye = world->CreateObject("PlayerCamera");
    eye.SetPosition({4, 2, -15.8f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    auto& backdrop = world->CreateObject("Background").AddComponent<Skipmoor::Background>();
    backdrop.Init(Picture(500, 300), &camera);  // 10 x 6 units
    ASSERT_EQ(backdrop.Owner().Parent(), &eye);
    ASSERT_EQ(backdrop.Owner().ChildCount(), 3u);
    // The tiles lie side by side, one picture width of 10 apart, with the middle one at the
    // camera's x of 4. They are 5 below the camera and 20 in front of it: -15.8 + 20 = 4.2.
    const Vec3 expected[] = {{-6, -3, 4.2f}, {4, -3, 4.2f}, {14, -3, 4.2f}};
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 tile = backdrop.Owner().Child(i).Position();
        EXPECT_NEAR(tile.x, expected[i].x, 1e-4f);
        EXPECT_NEAR(tile.y, expected[i].y, 1e-4f);
        EXPECT_NEAR(tile.z, expected[i].z, 1e-4f);
    }
    // The eye moves by (3, 1) and no step follows. The tiles must move along at once as its
    // descendants: x from -6 to -3, y from -3 to -2.
    eye.SetPosition({7, 3, -15.8f});
    EXPECT_NEAR(backdrop.Owner().Child(0).Position().x, -3.0f, 1e-4f);
    EXPECT_NEAR(backdrop.Owner().Child(2).Position().y, -2.0f, 1e-4f);
}

TEST_F(LevelSceneTest, BackdropWithoutAPictureWritesOneErrorAndMakesNoTile) {
    auto& camera = world->CreateObject("PlayerCamera").AddComponent<Engine::Camera>();
    Engine::LogCapture log;
    // The camera is valid, so the missing picture alone causes the error. Init must stop before it
    // makes a tile.
    world->CreateObject("Background").AddComponent<Skipmoor::Background>().Init(nullptr, &camera);
    EXPECT_EQ(log.Count("There isn't a sprite asociated!"), 1);
    EXPECT_FALSE(world->Find("bg"));
}

TEST_F(LevelSceneTest, MissingPlayerIsReportedAndTheLevelStillStarts) {
    Engine::SceneObject& root = world->CreateObject("Level");
    root.AddComponent<Skipmoor::Level>();
    // The capture has to exist before the step, because the level looks for its player while
    // starting in that step and not when the component is added.
    Engine::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains("Error: There must to be one CharacterController in the level!"));
    EXPECT_TRUE(root.FindChild("PlayerCamera"));
}

// Runs the gameplay scene's restart in its frame step when asked: two discards in one frame, then
// the load.
class Restarter : public Engine::Component {
    SKIPMOOR_COMPONENT(Restarter)
public:
    void Update() override {
        if (!Requested) return;
        // Cleared first, so that one request gives one restart and later frames don't discard the
        // level that is being loaded.
        Requested = false;
        Skipmoor::LevelHandlerUtils::DestroyLevel();
        // The second call meets a level already discarded in this same frame, and must neither
        // fail nor disturb the load that follows.
        Skipmoor::LevelHandlerUtils::DestroyLevel();
        // Loading runs as a sequence over more than one frame. The handle lets the test see when
        // it has finished.
        Loading =
            StartSequence(Skipmoor::LevelHandlerUtils::LoadLevel(Skipmoor::INFINITY_LEVEL_SCENE));
    }
    bool Requested = false;
    Engine::SequenceHandle Loading;
};

TEST_F(LevelSceneTest, RestartWithinOneFrameLeavesExactlyTheNewLevel) {
    Skipmoor::Session::Instance().PlayLevel(3);
    auto& restarter = world->CreateObject("Gameplay").AddComponent<Restarter>();
    restarter.Requested = true;  // the first attempt: nothing to discard
    Step(2);
    EXPECT_FALSE(restarter.Loading.IsRunning());
    // A Ref turns false once its level is destroyed, so it can still be asked after the restart,
    // when a plain pointer would dangle.
    Engine::Ref<Skipmoor::Level> first = Skipmoor::LevelHandlerUtils::LoadedLevel();
    ASSERT_TRUE(first);

    restarter.Requested = true;
    Step();
    // One step after the request the load is still under way, and the second step completes it.
    EXPECT_TRUE(restarter.Loading.IsRunning());
    Step();
    EXPECT_FALSE(restarter.Loading.IsRunning());
    // Counting in the whole world would reveal an old level left beside the new one, which
    // LoadedLevel alone could not show.
    const std::vector<Skipmoor::Level*> levels = world->FindObjectsOfType<Skipmoor::Level>();
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_FALSE(first) << "the old level is gone";
    EXPECT_EQ(Skipmoor::LevelHandlerUtils::LoadedLevel(), levels.front());
}

}  // namespace
