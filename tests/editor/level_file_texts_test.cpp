/*
 * Checks how a LevelDocument turns into its two stored texts, a semicolon grid and a JSON settings
 * text, and back. One test pins the written bytes of a small document, another takes six levels
 * from disk through read, write and read again, and the last feeds in bad pairs and looks for
 * words of the error. LevelLoader's parsers serve as a second opinion, so a mistake shared by the
 * editor's reader and writer still shows.
 */
#include "editor/level_file_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/json/json.h"
#include "level_content/level_loader.h"

namespace {

using Skipmoor::Editor::ContentText;
using Skipmoor::Editor::LevelDocument;
using Skipmoor::Editor::ReadLevelTexts;
using Skipmoor::Editor::SettingsText;
using K = Level::Enums::LevelItemType;

// Binary mode keeps the \r\n line ends as they are on disk. A file that cannot be opened gives an
// empty string and no error here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(LevelFileTexts, WritesTheSemicolonGridWithCarriageReturnsAndSettingsTheGameReads) {
    LevelDocument level(2, 3);
    level.Set({0, 1}, K::Start);
    level.Fill({1, 0}, {1, 1}, K::Land);
    level.Set({1, 2}, K::Spike);
    level.SetCaption(0, "Say \"hi\"\nthen go");
    level.SetStyle(Level::Enums::LevelStyle::Cave);
    // Positions are row then column, and Fill includes both corners: Start at {0, 1} gives the 66,
    // Land from {1, 0} to {1, 1} the two 10s, Spike the 2. Untouched cells come out as 0.
    EXPECT_EQ(ContentText(level), "0;66;0\r\n10;10;2\r\n");

    const Level::LevelSettings read =
        LevelLoader::LevelLoader::ParseSettings(SettingsText(level), "settings");
    EXPECT_EQ(read.LevelStyle, Level::Enums::LevelStyle::Cave);
    EXPECT_EQ(read.TableCaptions, std::vector<std::string>{"Say \"hi\"\nthen go"});
    EXPECT_TRUE(read.LevelGoals.empty());
}

TEST(LevelFileTexts, EveryAuthoredLevelComesBackWithTheSameCellsAndSettings) {
    for (int n = 1; n <= 6; ++n) {
        const std::string dir = SKIPMOOR_LEVELS_DIR;
        const std::string content = ReadFile(dir + "/LevelContent" + std::to_string(n) + ".txt");
        const std::string settings = ReadFile(dir + "/LevelSettings" + std::to_string(n) + ".txt");
        const LevelDocument level = ReadLevelTexts(content, "content", settings, "settings");
        EXPECT_EQ(level.Grid(), LevelLoader::LevelLoader::ParseContent(content, "content"));

        const LevelDocument again =
            ReadLevelTexts(ContentText(level), "content", SettingsText(level), "settings");
        EXPECT_EQ(again, level) << "level " << n;
        const Level::LevelSettings original =
            LevelLoader::LevelLoader::ParseSettings(settings, "settings");
        EXPECT_EQ(again.Settings().TableCaptions, original.TableCaptions);
        // An assertion that stops the test, because the loop below indexes both lists by the
        // original's size.
        ASSERT_EQ(again.Settings().LevelGoals.size(), original.LevelGoals.size());
        for (size_t i = 0; i < original.LevelGoals.size(); ++i) {
            EXPECT_EQ(again.Settings().LevelGoals[i].Type, original.LevelGoals[i].Type);
            EXPECT_EQ(again.Settings().LevelGoals[i].Count, original.LevelGoals[i].Count);
        }
    }
}

TEST(LevelFileTexts, BadPairsFailWithTheReadersMessageNamingTheFile) {
    const std::string good = R"({"LevelStyle":1,"TableCaptions":[],"LevelGoals":[]})";
    struct Case {
        const char* content;
        std::string settings;
        const char* message;
    };
    // The first five cases pair a bad grid with the good settings, the last two a good grid with
    // bad settings. Messages are matched as substrings, so the settings cases need only name the
    // file or the missing field.
    const Case cases[] = {
        {"0;x;0\r\n", good, "grid.txt, line 1, cell 2: 'x' is not a number"},
        {"0;0\r\n0\r\n", good, "grid.txt, line 2: 1 cells where the first row (line 1) has 2"},
        {"\r\n", good, "grid.txt: the level has no rows"},
        {"0;3\r\n", good, "grid.txt, line 1, cell 2: cell kind 3 has no piece"},
        {"101\r\n", good, "grid.txt, line 1, cell 1: settings.json has no caption 0 for the sign"},
        {"0\r\n", "{", "settings.json"},
        {"0\r\n", R"({"LevelStyle":1,"TableCaptions":[]})", "LevelGoals"},
    };
    for (const Case& c : cases) {
        try {
            ReadLevelTexts(c.content, "grid.txt", c.settings, "settings.json");
            ADD_FAILURE() << "no error for " << c.content;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
