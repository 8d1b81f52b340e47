#include "engine/graphics/image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/util/log.h"
#include "engine/util/temporary_folder.h"
#include "graphics_fixture.h"

namespace Engine::Testing {
namespace {

// A picture is written only over nothing or over a regular file, and only into a folder that
// exists; whatever else is at the path is left as it was.
TEST(ImageTest, SavePngRefusesSpecialPathsAndMissingFolders) {
    Engine::TemporaryFolder folder;
    const auto target = folder.Path() / "target";
    std::ofstream(target) << "keep me";
    struct Case {
        const char* Name;
        std::function<std::filesystem::path()> Path;
        bool Written;
        const char* Said;
    };
    const Case cases[] = {
        {"new file", [&] { return folder.Path() / "new.png"; }, true, ""},
        {"over a regular file",
         [&] {
             std::ofstream(folder.Path() / "old.png") << "old";
             return folder.Path() / "old.png";
         },
         true, ""},
        {"a FIFO",
         [&] {
             ::mkfifo((folder.Path() / "fifo.png").c_str(), 0600);
             return folder.Path() / "fifo.png";
         },
         false, "a FIFO, not a regular file"},
        {"a link",
         [&] {
             std::filesystem::create_symlink(target, folder.Path() / "link.png");
             return folder.Path() / "link.png";
         },
         false, "a symbolic link"},
        {"a folder", [&] { return folder.Path(); }, false, "a folder"},
        {"a missing folder", [&] { return folder.Path() / "missing" / "out.png"; }, false,
         "does not exist"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = c.Path();
        const auto before = std::filesystem::symlink_status(path).type();
        LogCapture log;
        EXPECT_EQ(SolidImage(4, 4)->SavePng(path), c.Written) << c.Name;
        if (c.Written) {
            EXPECT_TRUE(Image::Load(path)) << c.Name;
            continue;
        }
        EXPECT_TRUE(log.Contains(c.Said)) << c.Name;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << c.Name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
    // Nothing half-written is left beside the pictures.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

// A loaded PNG is decoded when its pixels are first needed, and again after the window freed
// them once they were a texture; a pixel asked for meanwhile is read from the file. Pictures
// made in code have no file and keep theirs.
TEST(ImageTest, ALoadedPictureIsDecodedOnlyWhenItsPixelsAreNeeded) {
    Engine::TemporaryFolder folder;
    std::vector<uint8_t> pixels{10, 20, 30, 255, 200, 100, 50, 128};
    ASSERT_TRUE(Image::FromPixels(2, 1, pixels, "Two")->SavePng(folder.Path() / "two.png"));
    std::shared_ptr<Image> loaded = Image::Load(folder.Path() / "two.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_EQ(loaded->Height(), 1);
    EXPECT_FALSE(loaded->HasPixels());
    EXPECT_FALSE(loaded->IsOpaque());
    EXPECT_TRUE(loaded->HasPixels());

    loaded->ReleasePixels();
    EXPECT_FALSE(loaded->HasPixels());
    std::optional<Color> right = loaded->PixelColor(1, 0);
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->r, 200 / 255.0f, 1e-6f);
    EXPECT_NEAR(right->a, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(loaded->PixelColor(2, 0));
    EXPECT_FALSE(loaded->HasPixels());
    EXPECT_NE(loaded->Surface(), nullptr);
    EXPECT_TRUE(loaded->HasPixels());

    std::shared_ptr<Image> made = Image::FromPixels(2, 1, pixels, "Made");
    made->ReleasePixels();
    EXPECT_TRUE(made->HasPixels());
}

// A file that changed or broke after its header was read gives no pixels, says so once, and
// counts as not opaque; nothing is drawn from it at a size other than the one it announced.
TEST(ImageTest, APictureWhoseFileBrokeAfterLoadingHasNoPixels) {
    Engine::TemporaryFolder folder;
    const auto file = folder.Path() / "picture.png";
    struct Case {
        const char* Name;
        std::function<void()> Break;
        const char* Said;
    };
    const Case cases[] = {
        {"resized", [&] { ASSERT_TRUE(SolidImage(8, 2)->SavePng(file)); }, "is now 8 x 2 pixels"},
        {"body garbled",
         [&] {
             std::string header(33, '\0');
             std::ifstream(file).read(header.data(), 33);
             std::ofstream(file, std::ios::trunc) << header << "not compressed pixels";
         },
         "Cannot read the picture"},
        {"removed", [&] { std::filesystem::remove(file); }, "it is missing"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SolidImage(4, 4)->SavePng(file));
        std::shared_ptr<Image> loaded = Image::Load(file);
        ASSERT_TRUE(loaded) << c.Name;
        c.Break();
        LogCapture log;
        EXPECT_EQ(loaded->Surface(), nullptr) << c.Name;
        EXPECT_FALSE(loaded->IsOpaque()) << c.Name;
        EXPECT_FALSE(loaded->PixelColor(0, 0)) << c.Name;
        EXPECT_TRUE(log.Contains(c.Said)) << c.Name;
        EXPECT_EQ(log.Count("Cannot read the picture"), 1) << c.Name;
    }
}

}  // namespace
}  // namespace Engine::Testing
