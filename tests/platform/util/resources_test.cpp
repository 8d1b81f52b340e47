/*
 * Reads small files through Resources from a temporary folder, and checks that paths which leave
 * the root or are oddly formed are refused. The root is shared by the whole program, so each test
 * sets its own before loading.
 */
#include "platform/util/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/util/log.h"
#include "platform/util/temporary_folder.h"

using Engine::Resources;

TEST(ResourcesTest, LoadsByPathWithoutExtensionAndAnswersAbsentWhenMissing) {
    Engine::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "Levels");
    std::ofstream(folder.Path() / "Levels/LevelContent1.txt") << "1;0\r\n";
    std::ofstream(folder.Path() / "LevelsPackage.json") << "{}";
    Resources::SetRoot(folder.Path());
    EXPECT_EQ(Resources::LoadText("Levels/LevelContent1"), "1;0\r\n");
    EXPECT_EQ(Resources::LoadData("LevelsPackage"), "{}");
    EXPECT_EQ(Resources::LoadText("Levels/LevelContent2"), std::nullopt);
}

TEST(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
    Engine::TemporaryFolder folder;
    // The file really exists just above the root, so ../secret is refused for its form and not
    // because nothing is there.
    std::ofstream(folder.Path() / "secret.txt") << "x";
    std::filesystem::create_directories(folder.Path() / "root");
    Resources::SetRoot(folder.Path() / "root");
    Engine::LogCapture log;
    for (const char* path :
         {"../secret", "/etc/passwd", "a/../../secret", "..\\secret", "", "a//b", "./x"}) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    }
    // No such file was made: only the form of the path is judged.
    EXPECT_TRUE(Resources::IsSafePath("Images/LevelStyle/Town/Land"));
}
