/*
 * Lays out small resource trees in temporary folders, points the static root at them and loads by
 * path without extension. An absent resource or an unacceptable path answers nullopt, while an
 * entry of the wrong kind makes LoadText throw. The root stays set for the whole process, so each
 * test sets its own before loading.
 */
#include "engine/util/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/util/log.h"
#include "engine/util/temporary_folder.h"

using Engine::Resources;

TEST(ResourcesTest, LoadsByPathWithoutExtensionAndAnswersAbsentWhenMissing) {
    Engine::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "Levels");
    std::ofstream(folder.Path() / "Levels/LevelContent1.txt") << "1;0\r\n";
    std::ofstream(folder.Path() / "LevelsPackage.json") << "{}";
    Resources::SetRoot(folder.Path());
    // LoadText finds the .txt file and LoadData the .json one; the carriage return comes back
    // unchanged.
    EXPECT_EQ(Resources::LoadText("Levels/LevelContent1"), "1;0\r\n");
    EXPECT_EQ(Resources::LoadData("LevelsPackage"), "{}");
    EXPECT_EQ(Resources::LoadText("Levels/LevelContent2"), std::nullopt);
}

TEST(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
    Engine::TemporaryFolder folder;
    // This file really exists one level above the root, so nullopt for "../secret" means the path
    // was refused, not that nothing was there. "a/../../secret" reaches the same place: into a,
    // back to the root, then out.
    std::ofstream(folder.Path() / "secret.txt") << "x";
    std::filesystem::create_directories(folder.Path() / "root");
    Resources::SetRoot(folder.Path() / "root");
    Engine::LogCapture log;
    for (const char* path :
         {"../secret", "/etc/passwd", "a/../../secret", "..\\secret", "", "a//b", "./x"}) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    }
    EXPECT_TRUE(Resources::IsSafePath("Images/LevelStyle/Town/Land"));
}

// Something that is not a regular file in a resource's place is refused with what it is, not
// read (a link to /dev/zero would never end) and not taken for a missing resource.
TEST(ResourcesTest, RefusesWhatIsNotARegularFile) {
    Engine::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "Levels");
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "Levels/LevelContent1.txt");
    std::filesystem::create_directory(folder.Path() / "Levels/LevelContent2.txt");
    Resources::SetRoot(folder.Path());
    // Caught by hand because the message must name the file and its kind; EXPECT_THROW below
    // checks only the type.
    try {
        Resources::LoadText("Levels/LevelContent1");
        ADD_FAILURE() << "a link to /dev/zero was read";
    } catch (const Engine::ResourceError& error) {
        EXPECT_NE(
            std::string(error.what()).find("LevelContent1.txt refused: it is a character device"),
            std::string::npos)
            << error.what();
    }
    EXPECT_THROW(Resources::LoadText("Levels/LevelContent2"), Engine::ResourceError);
    Engine::LogCapture log;
    // Locate reports the same link by a log line and nullopt where LoadText throws.
    EXPECT_EQ(Resources::Locate("Levels/LevelContent1", ".txt"), std::nullopt);
    EXPECT_TRUE(log.Contains("LevelContent1.txt refused: it is not a regular file"));
}
