// Malformed level resources, each started as the level scene starts a level: the start fails
// with one error line that names the resource and the place in it, and the world goes on
// running frames afterwards. tests/scenario/bad_level_visit_test.cpp plays a few of them through
// the gameplay scene, where pause and quit still answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "engine/util/log.h"
#include "flow/session.h"
#include "level_content/level_loader.h"
#include "level_fixture.h"

namespace {

constexpr int32_t LEVEL = 7;
const std::string CONTENT = "Levels/LevelContent7";
const std::string SETTINGS = "Levels/LevelSettings7";

const std::string GOOD_CONTENT = "0;66;101;0;200;88\r\n10;10;10;10;10;10\r\n";
const std::string GOOD_SETTINGS =
    R"({"LevelStyle": 1, "TableCaptions": ["Jump"], "LevelGoals": [{"Type": 200, "Count": 1}]})";

// Settings whose one field holds the given JSON value; the others are as in GOOD_SETTINGS.
std::string SettingsWith(const std::string& field, const std::string& value) {
    std::string style = field == "LevelStyle" ? value : "1";
    std::string captions = field == "TableCaptions" ? value : R"(["Jump"])";
    std::string goals = field == "LevelGoals" ? value : R"([{"Type": 200, "Count": 1}])";
    return R"({"LevelStyle": )" + style + R"(, "TableCaptions": )" + captions +
           R"(, "LevelGoals": )" + goals + "}";
}

// Rows of cells; every row is "9;9;...;9" with the given number of cells.
std::string Rows(size_t rows, size_t cells) {
    std::string row;
    for (size_t i = 0; i < cells; ++i) row += i == 0 ? "9" : ";9";
    std::string text;
    for (size_t i = 0; i < rows; ++i) text += row + "\r\n";
    return text;
}

// A start cell and that many enemies in a row, over ground.
std::string Enemies(size_t count) {
    std::string enemies = "66";
    for (size_t i = 0; i < count; ++i) enemies += ";1";
    return enemies + "\r\n" + Rows(1, count + 1);
}

struct BadFile {
    const char* Name;
    std::optional<std::string> Content;
    std::optional<std::string> Settings;
    // The error line holds this: the resource, the place and what is wrong.
    std::string Expected;
};

std::ostream& operator<<(std::ostream& out, const BadFile& bad) { return out << bad.Name; }

const BadFile BAD_FILES[] = {
    // Cells.
    {"LetterInACell", "0;66;0\r\n10;x;10\r\n", GOOD_SETTINGS,
     CONTENT + ", line 2, cell 2: 'x' is not a number"},
    {"DecimalCell", "9;1.5\r\n", GOOD_SETTINGS,
     CONTENT + ", line 1, cell 2: '1.5' is not a number"},
    {"SignApartFromItsDigits", "9;- 3\r\n", GOOD_SETTINGS,
     CONTENT + ", line 1, cell 2: '- 3' is not a number"},
    {"CellBeyond32Bits", "9;4294967305\r\n", GOOD_SETTINGS,
     CONTENT + ", line 1, cell 2: '4294967305' is out of the 32-bit range"},
    {"LoneCarriageReturnsEndNoLine", "0;66\r10;10\r", GOOD_SETTINGS,
     CONTENT + ", line 1, cell 2: '66\\r10' is not a number"},
    {"BinaryJunk", std::string("9;\x00\xff\xfe\x01\x7f", 7), GOOD_SETTINGS,
     CONTENT + ", line 1, cell 2: '\\x00\\xff\\xfe\\x01\\x7f' is not a number"},
    {"HugeCellIsCutShortInTheMessage", "9;" + std::string(1 << 20, 'x') + "\r\n", GOOD_SETTINGS,
     CONTENT + ", line 1, cell 2: '" + std::string(40, 'x') + "...' is not a number"},
    // Rows.
    {"ShorterRow", "0;0;0\r\n\r\n9;9\r\n", GOOD_SETTINGS,
     CONTENT + ", line 3: 2 cells where the first row (line 1) has 3"},
    {"LongerRow", "9\r\n9;9;9\r\n", GOOD_SETTINGS,
     CONTENT + ", line 2: 3 cells where the first row (line 1) has 1"},
    {"EmptyFile", "", GOOD_SETTINGS, CONTENT + ": the level has no rows"},
    {"OnlyLineEnds", "\r\n\n\r\n", GOOD_SETTINGS, CONTENT + ": the level has no rows"},
    {"HugeFile", Rows(1100, 1000), GOOD_SETTINGS,
     CONTENT + ", line 1049: the level has more than 1048576 cells"},
    {"HugeRow", Rows(1, (1 << 20) + 1), GOOD_SETTINGS,
     CONTENT + ", line 1: the level has more than 1048576 cells"},
    {"TooManyEnemies", Enemies(257), GOOD_SETTINGS,
     CONTENT + ", row 1, cell 258: more than 256 enemies, the most a level holds"},
    // Cells the builder has no piece for, and signs without captions.
    {"UnknownCellKind", "66;77;9\r\n9;9;9\r\n", GOOD_SETTINGS,
     CONTENT + ", row 1, cell 2: cell kind 77 has no piece"},
    {"NegativeCellKind", "66;0\r\n9;-3\r\n", GOOD_SETTINGS,
     CONTENT + ", row 2, cell 2: cell kind -3 has no piece"},
    {"MissingCaption", "66;0;101\r\n9;9;9\r\n", SettingsWith("TableCaptions", "[]"),
     CONTENT + ", row 1, cell 3: cell kind 101: " + SETTINGS + " has no caption 0 for the sign"},
    {"MissingSecondCaption", "66;102\r\n9;9\r\n", GOOD_SETTINGS,
     CONTENT + ", row 1, cell 2: cell kind 102: " + SETTINGS + " has no caption 1 for the sign"},
    // Settings.
    {"NoSettings", GOOD_CONTENT, std::nullopt,
     CONTENT + " has no settings: " + SETTINGS + " is missing"},
    {"EmptySettings", GOOD_CONTENT, "", SETTINGS + ": not valid JSON ("},
    {"InvalidJson", GOOD_CONTENT, R"({"LevelStyle": 1,)", SETTINGS + ": not valid JSON ("},
    {"BinarySettings", GOOD_CONTENT, std::string("\xff\xfe\x00{", 4),
     SETTINGS + ": not valid JSON ("},
    {"HugeUnterminatedCaption", GOOD_CONTENT,
     R"({"LevelStyle": 1, "TableCaptions": [")" + std::string(1 << 20, 'x'),
     SETTINGS + ": not valid JSON ("},
    {"TopLevelArray", GOOD_CONTENT, "[1, 2]", SETTINGS + ": the top level: expected an object"},
    {"MissingKey", GOOD_CONTENT, R"({"LevelStyle": 1, "TableCaptions": []})",
     SETTINGS + ": field 'LevelGoals': missing"},
    {"StyleAsText", GOOD_CONTENT, SettingsWith("LevelStyle", R"("Town")"),
     SETTINGS + ": field 'LevelStyle': expected an integer"},
    {"StyleBeyond32Bits", GOOD_CONTENT, SettingsWith("LevelStyle", "3000000000"),
     SETTINGS + ": field 'LevelStyle': integer out of the 32-bit range"},
    {"NumberBeyondDouble", GOOD_CONTENT, SettingsWith("LevelStyle", "1e400"),
     SETTINGS + ": not valid JSON ("},
    {"CaptionsNotAList", GOOD_CONTENT, SettingsWith("TableCaptions", R"("Jump")"),
     SETTINGS + ": field 'TableCaptions': expected an array"},
    {"CaptionNotText", GOOD_CONTENT, SettingsWith("TableCaptions", R"(["Jump", 2])"),
     SETTINGS + ": field 'TableCaptions[1]': expected a string"},
    {"CaptionOverTheCap", GOOD_CONTENT,
     SettingsWith("TableCaptions", R"(["Jump", ")" + std::string(201, 'x') + R"("])"),
     SETTINGS + ": field 'TableCaptions[1]': 201 bytes where a caption holds at most 200"},
    {"GoalNotAnObject", GOOD_CONTENT, SettingsWith("LevelGoals", "[200]"),
     SETTINGS + ": field 'LevelGoals[0]': expected an object"},
    {"GoalCountAsBool", GOOD_CONTENT,
     SettingsWith("LevelGoals", R"([{"Type": 200, "Count": true}])"),
     SETTINGS + ": field 'LevelGoals[0].Count': expected an integer"},
    {"GoalOfUnknownKind", GOOD_CONTENT,
     SettingsWith("LevelGoals", R"([{"Type": 200, "Count": 1}, {"Type": 5, "Count": 1}])"),
     SETTINGS + ": field 'LevelGoals[1].Type': 5 is not a goal item (200 to 209)"},
    {"GoalKindPastTheLast", GOOD_CONTENT,
     SettingsWith("LevelGoals", R"([{"Type": 210, "Count": 1}])"),
     SETTINGS + ": field 'LevelGoals[0].Type': 210 is not a goal item (200 to 209)"},
    {"DeeplyNested", GOOD_CONTENT,
     SettingsWith("LevelStyle", std::string(100000, '[') + std::string(100000, ']')),
     SETTINGS + ": JSON nested deeper than 64 levels"},
};

struct BadLevelStart : LevelFixture {
    BadLevelStart() { CopyBuildPictures(); }
    // Starts the level as the level scene does, then runs a few more frames; the error lines.
    std::vector<Engine::LogLine> StartLevel(const BadFile& files) {
        if (files.Content) WriteResource(CONTENT + ".txt", *files.Content);
        if (files.Settings) WriteResource(SETTINGS + ".txt", *files.Settings);
        Engine::LogCapture log;
        Skipmoor::Session::Instance().PlayLevel(LEVEL);
        builder->Owner().SetActive(true);
        for (int frame = 0; frame < 5; ++frame) world.Frame(0.016);
        std::vector<Engine::LogLine> errors;
        for (const Engine::LogLine& line : log.Lines())
            if (line.Level == Engine::LogLevel::Error) errors.push_back(line);
        return errors;
    }
};

struct BadLevelFilesTest : BadLevelStart, ::testing::WithParamInterface<BadFile> {};

TEST_P(BadLevelFilesTest, FailsWithOneErrorNamingTheResourceAndThePlace) {
    std::vector<Engine::LogLine> errors = StartLevel(GetParam());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Text.find(GetParam().Expected), std::string::npos) << errors[0].Text;
    // One short line of printable text, whatever the file held.
    EXPECT_LT(errors[0].Text.size(), 400u) << errors[0].Text;
    for (char c : errors[0].Text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << errors[0].Text;
}

INSTANTIATE_TEST_SUITE_P(Files, BadLevelFilesTest, ::testing::ValuesIn(BAD_FILES),
                         [](const auto& info) { return std::string(info.param.Name); });

// A level file that is not a regular file breaks the level with one error naming it, rather
// than hanging the start (a FIFO) or being taken for a missing level and generated.
TEST_F(BadLevelStart, AContentFileThatIsNotARegularFileBreaksTheLevel) {
    std::filesystem::create_directories(folder.Path() / "Levels");
    ASSERT_EQ(::mkfifo((folder.Path() / (CONTENT + ".txt")).c_str(), 0600), 0);
    std::vector<Engine::LogLine> errors = StartLevel({"Fifo", std::nullopt, GOOD_SETTINGS, ""});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Text.find(CONTENT + ".txt refused: it is a FIFO"), std::string::npos)
        << errors[0].Text;
    EXPECT_TRUE(PiecesNamed("Land").empty());
}

// The same start with well-formed files builds the level without an error, so that each case
// above fails for its own fault.
TEST_F(BadLevelStart, WellFormedFilesStartCleanly) {
    EXPECT_EQ(StartLevel({"Good", GOOD_CONTENT, GOOD_SETTINGS, ""}).size(), 0u);
    EXPECT_EQ(PiecesNamed("Sign").size(), 1u);
    EXPECT_EQ(PiecesNamed("Goal").size(), 1u);
}

}  // namespace
