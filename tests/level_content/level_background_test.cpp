// The backdrop strip: copies of one authored backdrop reaching 200 units to the right.
#include "level_content/level_background.h"

#include <gtest/gtest.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "game_core/stored_keys.h"

namespace {

// The strip lays its copies during a frame, so a test sets the stored style, the widths and the
// scale first and calls Copies last.
struct LevelBackgroundTest : ::testing::Test {
    LevelBackgroundTest() {
        Engine::Settings::Open(folder.Path() / "settings");
        for (int i = 0; i < 4; ++i) {
            Engine::SceneObject& tile = world.CreateObject("Backdrop" + std::to_string(i));
            tile.SetPosition({0.0f, 0.5f, 3.0f});
            tile.AddComponent<Engine::SpriteRenderer>().SetSize({50.0f, 10.0f});
            tiles.emplace_back(tile);
        }
        NewStrip();
    }
    // A strip over the four backdrops, laid at the next frame.
    void NewStrip() {
        // An earlier strip stays in the world; only the pointer moves on, so Copies reads the
        // children of the newest strip alone.
        strip = &world.CreateObject("Strip").AddComponent<LevelBackground>();
        strip->Owner().SetPosition({1.0f, 2.0f, 0.0f});
        strip->background = tiles;
    }
    // This body runs before the members are destroyed, so the settings are closed while their
    // folder still exists.
    ~LevelBackgroundTest() override { Engine::Settings::Close(); }

    // The copies' names and x offsets from the strip.
    std::vector<std::pair<std::string, float>> Copies() {
        world.Frame(0.016);
        std::vector<std::pair<std::string, float>> copies;
        const Engine::SceneObject& owner = strip->Owner();
        for (size_t i = 0; i < owner.ChildCount(); ++i) {
            const Engine::SceneObject& copy = owner.Child(i);
            // The strip stands at x = 1, so taking that away leaves the offset. The height
            // expected below is the strip's 2.0 plus the backdrop's 0.5.
            copies.emplace_back(copy.Name(), copy.Position().x - 1.0f);
            EXPECT_FLOAT_EQ(copy.Position().y, 2.5f);
            EXPECT_FLOAT_EQ(copy.Position().z, 3.0f);
        }
        return copies;
    }
    void SetWidth(int index, float width) {
        tiles[index]->GetComponent<Engine::SpriteRenderer>()->SetSize({width, 10.0f});
    }

    Engine::TemporaryFolder folder;
    Engine::World world;
    std::vector<Engine::Ref<Engine::SceneObject>> tiles;
    LevelBackground* strip = nullptr;
};

using CopyList = std::vector<std::pair<std::string, float>>;

TEST_F(LevelBackgroundTest, NoStoredStyleCopiesTheFirstBackdrop) {
    // Four widths of 50 fill the 200 units; a fifth copy would start at 200, which is already the
    // end.
    EXPECT_EQ(Copies(), (CopyList{{"Backdrop0", 0.0f},
                                  {"Backdrop0", 50.0f},
                                  {"Backdrop0", 100.0f},
                                  {"Backdrop0", 150.0f}}));
    EXPECT_EQ(strip->state, 0);
}

TEST_F(LevelBackgroundTest, StoredStyleChoosesTheBackdropAndScaleWidensIt) {
    Engine::Settings::SetInt(Skipmoor::StoredKeys::LEVEL_STYLE, 2);
    // Doubling the scale makes a backdrop of 50 cover 100 units, so 200 / 100 leaves two copies.
    strip->Owner().SetLocalScale({2.0f, 1.0f, 1.0f});
    CopyList copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].first, "Backdrop2");
    EXPECT_EQ(strip->state, 2);
}

TEST_F(LevelBackgroundTest, WidthOfTwoHundredGivesOneCopy) {
    SetWidth(0, 200.0f);
    EXPECT_EQ(Copies(), (CopyList{{"Backdrop0", 0.0f}}));
}

TEST_F(LevelBackgroundTest, StoredFourOrNoBackdropLaysNothing) {
    // The backdrops have indexes 0 to 3, so 4 is the first past them and -1 lies below.
    for (int32_t stored : {4, 9, -1}) {
        Engine::Settings::SetInt(Skipmoor::StoredKeys::LEVEL_STYLE, stored);
        NewStrip();
        EXPECT_TRUE(Copies().empty()) << stored;
    }
}

TEST_F(LevelBackgroundTest, WidthWithoutLengthLaysNothing) {
    // Steps of zero or less would never bring the strip to its end.
    for (float width : {0.0f, -20.48f}) {
        SetWidth(0, width);
        NewStrip();
        EXPECT_TRUE(Copies().empty()) << width;
    }
}

TEST_F(LevelBackgroundTest, NarrowBackdropIsBoundedWithAnError) {
    // Filling 200 units at this width would take about 200 million copies. The capture has to
    // start before Copies, which runs the frame that logs the error.
    SetWidth(0, 1e-6f);
    Engine::LogCapture log;
    EXPECT_EQ(Copies().size(), static_cast<size_t>(LevelBackground::MAX_COPIES));
    EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
