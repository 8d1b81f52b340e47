/*
 * Checks how a sprite's size and bounds follow from its pixels, and how the store finds, slices,
 * caches and forgets pictures. The store is static, so its resource root and cache are shared by
 * the whole process; the fixture points the root at a temporary folder and clears the cache around
 * each test. A store test writes its pictures and sidecars first and then loads them, since a
 * result, even a missing picture, is remembered for later calls. Captured log messages show which
 * failures are reported and how often.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/graphics/sprite.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/temporary_folder.h"
#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

class SpriteStoreTest : public ::testing::Test {
protected:
    SpriteStoreTest() {
        Resources::SetRoot(folder.Path());
        Sprites::ClearCache();
        std::filesystem::create_directories(folder.Path() / "Images");
    }
    // Runs before the folder member is destroyed, and keeps this test's sprites from turning up in
    // the next one.
    ~SpriteStoreTest() override { Sprites::ClearCache(); }

    // Takes the path without its extension, as the store does. A failed ASSERT here leaves this
    // helper but not the test that called it.
    void WritePicture(const std::string& path, int width, int height) {
        ASSERT_TRUE(SolidImage(width, height)->SavePng(folder.Path() / (path + ".png")));
    }
    void WriteText(const std::string& file, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // store looks for it.
        std::ofstream(folder.Path() / file) << text;
    }

    Engine::TemporaryFolder folder;
};

TEST(SpriteTest, SizeAndBoundsFollowPixelsPerUnitAndPivot) {
    auto image = SolidImage(128, 80);
    // The left half of the picture at 50 pixels to a unit: 64 / 50 = 1.28 wide and 80 / 50 = 1.6
    // high. With the pivot at the bottom middle, the centre sits 0.8 above it.
    Sprite sprite(image, {0, 0, 64, 80}, {0.5f, 0.0f});
    EXPECT_FLOAT_EQ(sprite.Size().x, 1.28f);
    EXPECT_FLOAT_EQ(sprite.Size().y, 1.6f);
    EXPECT_FLOAT_EQ(sprite.Bounds().Center.y, 0.8f);
    EXPECT_FLOAT_EQ(sprite.Bounds().Extents.x, 0.64f);
    // The last argument is the pixels per unit: 128 / 100 = 1.28.
    EXPECT_FLOAT_EQ(Sprite(image, {0, 0, 128, 80}, {0.5f, 0.5f}, 100.0f).Size().x, 1.28f);
    // A 10 x 6 unit picture with a centred pivot, as the camera backdrop uses it.
    SpritePtr backdrop = Sprite::Whole(SolidImage(500, 300));
    EXPECT_FLOAT_EQ(backdrop->Bounds().Size().x, 10.0f);
    EXPECT_FLOAT_EQ(backdrop->Bounds().Size().y, 6.0f);
    EXPECT_FLOAT_EQ(backdrop->Bounds().Center.x, 0.0f);
}

TEST_F(SpriteStoreTest, LoadsByPathWithoutExtensionAndCaches) {
    WritePicture("Images/Coin", 48, 48);
    SpritePtr coin = Sprites::Load("Images/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetImage()->Width(), 48);
    EXPECT_EQ(coin->Pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(coin->Name(), "Coin");
    // Compares pointers, so the second load must return the very same sprite and not an equal
    // copy.
    EXPECT_EQ(Sprites::Load("Images/Coin"), coin);
}

// A second game in one process reads its pictures from its own folder, not the first one's.
TEST_F(SpriteStoreTest, AnotherResourceRootReadsItsOwnPictures) {
    WritePicture("Images/Coin", 48, 48);
    ASSERT_NE(Sprites::Load("Images/Coin"), nullptr);
    Engine::TemporaryFolder second;
    std::filesystem::create_directories(second.Path() / "Images");
    ASSERT_TRUE(SolidImage(16, 16)->SavePng(second.Path() / "Images/Coin.png"));
    Resources::SetRoot(second.Path());
    SpritePtr coin = Sprites::Load("Images/Coin");
    // Put back before the assertions, because a failed ASSERT returns at once and would leave the
    // root on a folder that dies with this test.
    Resources::SetRoot(folder.Path());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetImage()->Width(), 16);
}

// Only pictures that something outside the store still holds survive ForgetUnused: a held frame
// of a sheet keeps the whole sheet, a held image keeps its sprites. A forgotten one is read
// afresh (a new image); a missing one stays known and is not reported again.
TEST_F(SpriteStoreTest, ForgetUnusedKeepsOnlyPicturesHeldOutsideTheStore) {
    WritePicture("Images/Held", 8, 8);
    WritePicture("Images/Sheet", 8, 4);
    WriteText("Images/Sheet.json", R"({"frames": 2})");
    WritePicture("Images/ImageHeld", 8, 8);
    WritePicture("Images/Dropped", 8, 8);
    SpritePtr held = Sprites::Load("Images/Held");
    // Keeps one frame and lets the rest of the returned vector go; that single frame has to hold
    // the sheet.
    SpritePtr secondFrame = Sprites::LoadSheet("Images/Sheet").back();
    std::shared_ptr<const Image> image = Sprites::Load("Images/ImageHeld")->GetImage();
    // Keeps a number and no pointer, so nothing outside the store holds this picture.
    const uint64_t droppedId = Sprites::Load("Images/Dropped")->GetImage()->Id();
    LogCapture log;
    EXPECT_EQ(Sprites::Load("Images/Missing"), nullptr);

    Sprites::ForgetUnused();
    EXPECT_EQ(Sprites::Load("Images/Held"), held);
    EXPECT_EQ(Sprites::LoadSheet("Images/Sheet").back(), secondFrame);
    EXPECT_EQ(Sprites::Load("Images/ImageHeld")->GetImage(), image);
    EXPECT_NE(Sprites::Load("Images/Dropped")->GetImage()->Id(), droppedId);
    EXPECT_EQ(Sprites::Load("Images/Missing"), nullptr);
    EXPECT_EQ(log.Count("Images/Missing"), 1);
}

TEST_F(SpriteStoreTest, MissingAndRefusedPathsAreAbsentAndSaidOnce) {
    LogCapture log;
    EXPECT_EQ(Sprites::Load("Images/Nothing"), nullptr);
    EXPECT_TRUE(Sprites::LoadSheet("Images/Nothing").empty());
    // Both calls ask for the same path, so the second finds it already known as missing and adds
    // no error.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Picture 'Images/Nothing' is not in"));
    ::mkfifo((folder.Path() / "Images/Pipe.png").c_str(), 0600);
    log.Clear();
    // Opening a pipe for reading normally waits for a writer, so the file type has to be checked
    // before the file is opened, or this call could hang.
    EXPECT_EQ(Sprites::Load("Images/Pipe"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Pipe.png refused: it is not a regular file"));
    EXPECT_EQ(Sprites::Load("../Images/Coin"), nullptr);
    WriteText("Images/Broken.png", "not a picture");
    EXPECT_EQ(Sprites::Load("Images/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot read the picture"));
}

TEST_F(SpriteStoreTest, SheetsAreSlicedByTheirSidecar) {
    WritePicture("Images/Run", 256, 80);
    WriteText("Images/Run.json", R"({"frames": 4, "pivotX": 0.5, "pivotY": 0.0})");
    std::vector<SpritePtr> frames = Sprites::LoadSheet("Images/Run");
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // 256 pixels over 4 frames gives 64 each, so frame 3 starts at 192.
        EXPECT_EQ(frames[i]->Rect(), (PixelRect{i * 64, 0, 64, 80}));
        EXPECT_EQ(frames[i]->Pivot(), (Vec2{0.5f, 0.0f}));
        EXPECT_EQ(frames[i]->GetImage(), frames[0]->GetImage());
    }
    EXPECT_EQ(frames[3]->Name(), "Run_3");
    // Loading a sheet as a single picture gives its first frame.
    EXPECT_EQ(Sprites::Load("Images/Run"), frames[0]);
}

TEST_F(SpriteStoreTest, ABadSidecarReadsThePictureAsOneFrame) {
    // The sidecars fail in different ways: no frames, more frames than the 256 pixels of width, a
    // string for a number, and broken JSON. The picture itself must still load whole.
    struct Case {
        const char* sidecar;
        const char* error;
    } cases[] = {
        {R"({"frames": 0})", "does not fit"},
        {R"({"frames": 300})", "does not fit"},
        {R"({"frames": "four"})", "expected"},
        {R"([1, 2)", "Images/Pic"},
    };
    for (const Case& c : cases) {
        // The cases share one path, so without this the first result would be returned for the
        // later ones.
        Sprites::ClearCache();
        WritePicture("Images/Pic", 256, 80);
        WriteText("Images/Pic.json", c.sidecar);
        LogCapture log;
        std::vector<SpritePtr> frames = Sprites::LoadSheet("Images/Pic");
        ASSERT_EQ(frames.size(), 1u) << c.sidecar;
        EXPECT_EQ(frames[0]->Rect().width, 256) << c.sidecar;
        EXPECT_TRUE(log.Contains(c.error)) << c.sidecar;
    }
}

}  // namespace
}  // namespace Engine::Testing
