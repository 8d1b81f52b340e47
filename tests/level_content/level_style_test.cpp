// The style pictures and the sprite loaders that put them on the pieces.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "level_content/level_style_handler.h"
#include "level_content/sprite_loaders.h"
#include "level_fixture.h"

using Level::LevelStyleHandler;
using Level::Enums::LevelStyle;

namespace {

struct LevelStyleTest : LevelFixture {
    // A picture of the given width in pixels (the height tells the styles apart).
    void WritePicture(const std::string& path, int width, int height) {
        // Every byte is 255, so the pictures are plain opaque white and differ only in size. The
        // path has no extension, and saving adds it.
        auto image = Engine::Image::FromPixels(
            width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255),
            path);
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        ASSERT_TRUE(image->SavePng(folder.Path() / (path + ".png")));
    }
};

// Park has no WalkingEnemy file, so that picture is null while the other two load. Heights show
// which folder a picture came from: 64 for Park's land, 32 for None's.
TEST_F(LevelStyleTest, StyleFolderGivesTheThreePictures) {
    WritePicture("Images/LevelStyle/Park/Land", 64, 64);
    WritePicture("Images/LevelStyle/Park/Background", 100, 200);
    WritePicture("Images/LevelStyle/None/Land", 64, 32);
    LevelStyleHandler::SetLevelStyle(LevelStyle::Park);
    ASSERT_TRUE(LevelStyleHandler::Land());
    EXPECT_EQ(LevelStyleHandler::Land()->Rect().height, 64);
    EXPECT_FALSE(LevelStyleHandler::WalkingEnemy());
    ASSERT_TRUE(LevelStyleHandler::Background());
    EXPECT_EQ(LevelStyleHandler::Background()->Rect().height, 200);
    // None is a folder of its own; what it lacks becomes absent.
    LevelStyleHandler::SetLevelStyle(LevelStyle::None);
    // Switching styles replaces all three pictures together, so Park's background must not linger
    // under a style that has none.
    ASSERT_TRUE(LevelStyleHandler::Land());
    EXPECT_EQ(LevelStyleHandler::Land()->Rect().height, 32);
    EXPECT_FALSE(LevelStyleHandler::Background());
}

TEST_F(LevelStyleTest, BackdropTakesThePictureHeight) {
    WritePicture("Images/LevelStyle/Town/Background", 100, 200);
    LevelStyleHandler::SetLevelStyle(LevelStyle::Town);
    // The width is the 2.56 between the corners plus 25.6, which is 28.16. The height comes from
    // the 200 pixels of the picture and not from the 7.68 between the corners.
    builder->BuildBackground({0.0f, 0.0f, 0.0f}, {2.56f, -7.68f, 0.0f});
    EXPECT_TRUE(
        Near(builder->Background.Root().GetComponent<Engine::SpriteRenderer>()->Size(),
             Engine::Vec2(2.56f + 25.6f, 200.0f / Engine::Sprite::DEFAULT_PIXELS_PER_UNIT)));
}

// Loaders take their picture in the first frame and keep it. A later change of style does not
// repaint pieces that have already started.
TEST_F(LevelStyleTest, PiecesShowThePicturesOfTheStyleTheyStartedIn) {
    WritePicture("Images/LevelStyle/Cave/Land", 64, 64);
    WritePicture("Images/LevelStyle/Cave/WalkingEnemy", 64, 48);
    WritePicture("Images/LevelStyle/Beach/Land", 64, 16);
    LevelStyleHandler::SetLevelStyle(LevelStyle::Cave);
    using namespace Level::SpriteLoaders;
    Engine::SceneObject& grass = world.CreateObject("Grass");
    auto& grassRenderer = grass.AddComponent<Engine::SpriteRenderer>();
    grass.AddComponent<GrassSpriteLoader>();
    // The spike loader takes the first renderer of its object or its children.
    Engine::SceneObject& spikes = world.CreateObject("Spikes");
    // The renderer sits on a child, so this passes only if the loader searches below its own
    // object.
    auto& spikesRenderer =
        world.CreateObject("Base", &spikes).AddComponent<Engine::SpriteRenderer>();
    spikes.AddComponent<SpikesSpriteLoader>();
    Engine::SceneObject& enemy = world.CreateObject("Enemy");
    auto& enemyRenderer = enemy.AddComponent<Engine::SpriteRenderer>();
    enemy.AddComponent<WalkingEnemySpriteLoader>();
    world.Frame(0.016);
    EXPECT_EQ(grassRenderer.GetSprite(), LevelStyleHandler::Land());
    EXPECT_EQ(spikesRenderer.GetSprite(), LevelStyleHandler::Land());
    EXPECT_EQ(enemyRenderer.GetSprite(), LevelStyleHandler::WalkingEnemy());
    // Held before the switch, because Land() returns the Beach picture afterwards and could no
    // longer show what the grass should have kept.
    const Engine::SpritePtr caveLand = LevelStyleHandler::Land();
    LevelStyleHandler::SetLevelStyle(LevelStyle::Beach);
    world.Frame(0.016);
    EXPECT_EQ(grassRenderer.GetSprite(), caveLand);
}

// The failure surfaces in the frame, where the loader starts, and not when it is added, so
// capturing may begin after the object is made. It is logged with the object's name and does not
// stop the frame.
TEST_F(LevelStyleTest, LoaderWithoutRendererFailsNamingItsObject) {
    world.CreateObject("Bare").AddComponent<Level::SpriteLoaders::LandSpriteLoader>();
    Engine::LogCapture log;
    world.Frame(0.016);
    EXPECT_TRUE(log.Contains("no sprite renderer to show the Land picture on 'Bare'"));
}

}  // namespace
