/*
 * Checks how a level's content text and JSON settings become a list of placed items. Content is
 * split into a grid of cell kinds, the grid is completed with five more rows and earth under the
 * ground, and each cell then gets a position, row by row. Most tests hand texts straight to
 * LoadTexts through FromContent or LoadError, while a few call ParseContent or ProcessContent
 * alone to look at one stage. LevelResourcesTest writes real files and loads them by level number.
 * Error messages are compared word for word, because they have to lead a level's maker to the
 * faulty resource, line and cell.
 */
#include "level_content/level_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/json/json.h"
#include "engine/util/resources.h"
#include "engine/util/temporary_folder.h"
#include "level_content/level_errors.h"

#include <fstream>

using Level::Enums::LevelItemType;
using LevelLoader::Grid;
using Loader = LevelLoader::LevelLoader;

namespace {

// Short names keep the grids below readable. In content texts 9 is GR, 10 is LA and 8 is FI.
constexpr LevelItemType N0 = LevelItemType::None;
constexpr LevelItemType GR = LevelItemType::Grass;
constexpr LevelItemType LA = LevelItemType::Land;
constexpr LevelItemType FI = LevelItemType::CollisionlessBlock;

// Valid settings for the tests that are about content. Style 3 reads back as Park and goal type
// 207 as Map.
const std::string SETTINGS = R"({"LevelStyle": 3, "TableCaptions": ["Run", "Jump"],
    "LevelGoals": [{"Type": 202, "Count": 2}, {"Type": 207, "Count": 1}]})";

// The two resource names only label the texts, as nothing is read from disk here; they are what
// error messages quote.
Level::LevelStructure FromContent(const std::string& content) {
    return Loader::LoadTexts(content, "Levels/LevelContent12", SETTINGS, "Levels/LevelSettings12");
}

// A content text with its line ends spelt out, for failure messages.
std::string Escaped(std::string_view text) {
    std::string out;
    // Only the two line-end characters are spelt out; every other byte is copied as it is.
    for (char c : text) out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return out;
}

// The message of the error that loading the texts raises, checked for its type.
template <class Error>
std::string LoadError(const std::string& content, const std::string& settings = SETTINGS) {
    // An error of an unrelated type is not caught and fails the test by escaping. If nothing is
    // thrown, the failure is recorded and an empty string returned, so the caller's comparison
    // fails as well.
    try {
        Loader::LoadTexts(content, "Levels/LevelContent12", settings, "Levels/LevelSettings12");
    } catch (const Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error for " << content;
    return {};
}

TEST(LevelLoaderTest, TwoLineExampleIsCompletedAndPlaced) {
    // Two given rows and five added ones, of three cells each, make 21 items. The item at row r
    // and column c has index 3r + c and lies at (1.28c, -1.28r).
    Level::LevelStructure level = FromContent("0;66;0\r\n10;10;2\r\n");
    ASSERT_EQ(level.levelItems.size(), 21u);
    const auto& items = level.levelItems;
    EXPECT_EQ(items[1].Type, LevelItemType::Start);
    EXPECT_EQ(items[1].Position, Engine::Vec2(1.28f, 0.0f));
    // The text says land (10), but the cells above hold nothing and the start, so both ground
    // cells turn into grass.
    EXPECT_EQ(items[3].Type, GR);
    EXPECT_EQ(items[3].Position, Engine::Vec2(0.0f, -1.28f));
    EXPECT_EQ(items[4].Type, GR);
    EXPECT_EQ(items[5].Type, LevelItemType::Spike);
    EXPECT_EQ(items[5].Position, Engine::Vec2(2.56f, -1.28f));
    // Rows 2 to 6 are the added ones. Columns 0 and 1 have ground and are filled below it; column
    // 2 holds only a spike, so it stays empty.
    for (size_t row = 2; row < 7; ++row) {
        EXPECT_EQ(items[row * 3].Type, FI) << row;
        EXPECT_EQ(items[row * 3 + 1].Type, FI) << row;
        EXPECT_EQ(items[row * 3 + 2].Type, N0) << row;
    }
    EXPECT_EQ(items.back().Position, Engine::Vec2(2.56f, -1.28f * 6.0f));
    ASSERT_TRUE(level.levelSettings);
    EXPECT_EQ(level.levelSettings->LevelStyle, Level::Enums::LevelStyle::Park);
    EXPECT_EQ(level.levelSettings->TableCaptions, (std::vector<std::string>{"Run", "Jump"}));
    ASSERT_EQ(level.levelSettings->LevelGoals.size(), 2u);
    EXPECT_EQ(level.levelSettings->LevelGoals[1].Type, LevelItemType::Map);
    EXPECT_EQ(level.levelSettings->LevelGoals[1].Count, 1);
}

// One column of given rows and what completion makes of it, the five added rows included.
struct ColumnCase {
    const char* Name;
    std::vector<LevelItemType> Given;
    std::vector<LevelItemType> Completed;
};

class ColumnCompletionTest : public ::testing::TestWithParam<ColumnCase> {};

// Each given kind becomes a row of one cell, so a case shows the rules for a column without any
// neighbours.
TEST_P(ColumnCompletionTest, CompletesTheColumn) {
    Grid grid;
    for (LevelItemType cell : GetParam().Given) grid.push_back({cell});
    Grid completed = Loader::ProcessContent(grid);
    std::vector<LevelItemType> column;
    for (const auto& row : completed) column.push_back(row.at(0));
    EXPECT_EQ(column, GetParam().Completed);
}

// Ground in the top row or under a passable cell becomes grass; under other ground or a spike it
// keeps its kind. Everything below the lowest ground is then filled, even given cells: in the
// fourth-row case the enemy is overwritten, while the coin between two grounds stays. The result
// is always five rows longer than the input, so 4 rows give 9.
INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnCompletionTest,
    ::testing::Values(
        ColumnCase{"LandUnderLandStaysLand", {LA, LA}, {GR, LA, FI, FI, FI, FI, FI}},
        ColumnCase{"GrassUnderGrassStaysGrass", {GR, GR}, {GR, GR, FI, FI, FI, FI, FI}},
        ColumnCase{"FloatingPlatformIsFilledBelow", {N0, LA, N0}, {N0, GR, FI, FI, FI, FI, FI, FI}},
        ColumnCase{"GroundUnderSpikeKeepsItsKind",
                   {LevelItemType::Spike, LA},
                   {LevelItemType::Spike, LA, FI, FI, FI, FI, FI}},
        ColumnCase{"GroundUnderCoinBecomesGrass",
                   {LevelItemType::Coin, LA},
                   {LevelItemType::Coin, GR, FI, FI, FI, FI, FI}},
        ColumnCase{"FillOverwritesWhatLiesBelowTheLowestGround",
                   {LA, LevelItemType::Coin, LA, LevelItemType::Enemy},
                   {GR, LevelItemType::Coin, GR, FI, FI, FI, FI, FI, FI}},
        ColumnCase{"ColumnWithoutGroundStaysEmpty", {N0}, {N0, N0, N0, N0, N0, N0}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A separator at the end opens one more cell, so this line has four cells and not three.
TEST(LevelLoaderTest, EmptyCellsCountAndMeanNone) {
    Grid grid = Loader::ParseContent("5;;5;\r\n", "content");
    EXPECT_EQ(grid, (Grid{{LevelItemType::Coin, N0, LevelItemType::Coin, N0}}));
}

// Parsing keeps numbers that name no kind, such as -3, instead of refusing them. Blank lines add
// no row.
TEST(LevelLoaderTest, CellsTakeSignsWhiteSpaceAndValuesWithoutMember) {
    Grid grid = Loader::ParseContent(" 9 ;+10;-3;210\r\n\r\n", "content");
    EXPECT_EQ(grid,
              (Grid{{GR, LA, static_cast<LevelItemType>(-3), static_cast<LevelItemType>(210)}}));
}

// A line feed ends a line with or without a carriage return before it, so files saved with
// either line end, mixed ones (a row added in another editor) and files with a byte-order mark
// all read as the same level.
TEST(LevelLoaderTest, EveryLineEndAndAByteOrderMarkReadAsTheSameLevel) {
    const Level::LevelStructure crlf = FromContent("0;66;0\r\n10;10;2\r\n");
    // The variants include blank lines before and between rows and a last row with no line end.
    for (const char* content : {"0;66;0\n10;10;2\n", "\n0;66;0\r\n\n10;10;2", "0;66;0\n10;10;2\r\n",
                                "0;66;0\r\n10;10;2\n\r\n",
                                // The mark apart, so that no digit joins its last escape.
                                // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                                "\xEF\xBB\xBF"
                                "0;66;0\r\n10;10;2\r\n"}) {
        const Level::LevelStructure other = FromContent(content);
        ASSERT_EQ(other.levelItems.size(), crlf.levelItems.size()) << Escaped(content);
        // Only the kinds are compared, cell by cell; the text is shown on failure with its line
        // ends visible.
        for (size_t i = 0; i < crlf.levelItems.size(); ++i)
            EXPECT_EQ(other.levelItems[i].Type, crlf.levelItems[i].Type) << Escaped(content) << i;
    }
}

// Both texts carry the mark, since it has to be dropped before the JSON is parsed as well as
// before the first cell is read.
TEST(LevelLoaderTest, SettingsWithAByteOrderMarkAreRead) {
    const Level::LevelStructure level = Loader::LoadTexts(
        "\xEF\xBB\xBF"
        "9\r\n",
        "Levels/LevelContent12", "\xEF\xBB\xBF" + SETTINGS, "Levels/LevelSettings12");
    ASSERT_TRUE(level.levelSettings);
    EXPECT_EQ(level.levelSettings->LevelGoals.size(), 2u);
}

TEST(LevelLoaderTest, ErrorsNameTheResourceLineAndCell) {
    EXPECT_EQ(LoadError<Level::NumberFormatError>("0;0;0\r\n0;0;0\r\n0;0;0\r\n9;9;x\r\n"),
              "Levels/LevelContent12, line 4, cell 3: 'x' is not a number");
    // A carriage return on its own ends no line: the cell that spans it fails.
    EXPECT_EQ(LoadError<Level::NumberFormatError>("0;66\r10;10\r\n"),
              "Levels/LevelContent12, line 1, cell 2: '66\\r10' is not a number");
    // A reader that dropped a leading plus and parsed the rest would take '+-5' as -5, so two
    // signs must be refused in every order.
    for (const char* twoSigns : {"+-5", "+-0", "-+5", "++5"})
        EXPECT_EQ(LoadError<Level::NumberFormatError>(std::string("0;") + twoSigns + "\r\n"),
                  std::string("Levels/LevelContent12, line 1, cell 2: '") + twoSigns +
                      "' is not a number");
    // A cell of white space alone is an error, unlike an empty cell, which means none.
    EXPECT_EQ(LoadError<Level::NumberFormatError>("0; \r\n"),
              "Levels/LevelContent12, line 1, cell 2: ' ' is not a number");
    // Too large a number is told apart from text that is no number, though the error type is the
    // same.
    EXPECT_EQ(LoadError<Level::NumberFormatError>("99999999999\r\n"),
              "Levels/LevelContent12, line 1, cell 1: '99999999999' is out of the 32-bit range");
    EXPECT_EQ(LoadError<Level::LevelFormatError>("0;0;0\r\n\r\n10;10\r\n"),
              "Levels/LevelContent12, line 3: 2 cells where the first row (line 1) has 3");
    EXPECT_EQ(LoadError<Level::LevelFormatError>("\r\n\r\n"),
              "Levels/LevelContent12: the level has no rows");
}

// A row of a start cell and runs of cells of a kind, over a row of ground.
std::string RowOf(std::initializer_list<std::pair<const char*, size_t>> runs) {
    // The start fills cell 1, so the first cell of a run is cell 2. The ground row grows along
    // with the top row because rows must have equal widths.
    std::string top = "66";
    std::string ground = "10";
    for (const auto& [kind, count] : runs) {
        for (size_t i = 0; i < count; ++i) {
            top += std::string(";") + kind;
            ground += ";10";
        }
    }
    return top + "\r\n" + ground + "\r\n";
}

// Each costly kind is taken up to its cap and refused one past it, before anything is built;
// the cap of pieces with a body counts all of them together.
TEST(LevelLoaderTest, CostlyKindsAreTakenUpToTheirCapAndRefusedPastIt) {
    const std::string bodies =
        "pieces with a body (spikes, pickups, signs, goal items, flags and enemies)";
    struct Case {
        const char* Kind;
        size_t Most;
        std::string What;
    };
    // Each kind is tried alone against the cap that applies to it: coins and flags share the name
    // of their cap, as do spikes and goal items.
    for (const Case& c : {Case{"1", 256, "enemies"}, Case{"5", 4096, "coins and flags"},
                          Case{"88", 4096, "coins and flags"}, Case{"2", 16384, bodies},
                          Case{"202", 16384, bodies}}) {
        SCOPED_TRACE(c.Kind);
        EXPECT_NO_THROW(FromContent(RowOf({{c.Kind, c.Most}})));
        // The first cell past the cap is named. With 256 enemies allowed, the 257th stands in cell
        // 258, because the start comes first.
        EXPECT_EQ(LoadError<Level::LevelFormatError>(RowOf({{c.Kind, c.Most + 1}})),
                  "Levels/LevelContent12, row 1, cell " + std::to_string(c.Most + 2) +
                      ": more than " + std::to_string(c.Most) + " " + c.What +
                      ", the most a level holds");
    }
    // Neither kind reaches the cap alone. The 16385th piece is the 6385th of the second run, in
    // cell 16386.
    EXPECT_EQ(LoadError<Level::LevelFormatError>(RowOf({{"6", 10000}, {"7", 10000}})),
              "Levels/LevelContent12, row 1, cell 16386: more than 16384 " + bodies +
                  ", the most a level holds");
    // Collisionless blocks have no body: as many as the pieces of all kinds allow.
    EXPECT_NO_THROW(FromContent(RowOf({{"8", 100000}})));
}

// Pieces of every kind are counted once the ground is filled below: one row of ground on top of
// a tall level is a column of earth under every cell.
TEST(LevelLoaderTest, ALevelOfMorePiecesThanTheCapIsRefusedWithTheGroundFilled) {
    // One cell and 3,070 more follow the first cell of each row, which makes 3,072 columns.
    const std::string row = ";0" + [] {
        std::string cells;
        for (int i = 0; i < 3070; ++i) cells += ";0";
        return cells;
    }();
    std::string ground = "10";
    for (int i = 0; i < 3071; ++i) ground += ";10";
    // 3,072 columns of ground filled under the second row, 5 rows underground: 256 rows of
    // pieces are the cap, one more is past it.
    std::string content = "66" + row + "\r\n" + ground + "\r\n";
    // The ground row, these 250 rows and the five added ones make 256 filled rows: 256 * 3072 =
    // 786432, exactly the cap. It passes only because the start is not counted as a piece.
    for (int i = 0; i < 250; ++i) content += "0" + row + "\r\n";
    EXPECT_NO_THROW(FromContent(content));
    content += "0" + row + "\r\n";
    // One more row adds 3,072 pieces: 257 * 3072 = 789504.
    EXPECT_EQ(LoadError<Level::LevelFormatError>(content),
              "Levels/LevelContent12: 789504 pieces with the ground filled below, where a level "
              "holds at most 786432");
}

// A missing field and a wrong type are both reported with the path of the field, down to the index
// in a list; a number in quotes is not converted. For text that breaks off, only the resource name
// is checked, not the wording.
TEST(LevelLoaderTest, BadSettingsNameTheResourceAndKey) {
    const std::string noGoals = R"({"LevelStyle": 1, "TableCaptions": []})";
    EXPECT_EQ(LoadError<Engine::JsonError>("9\r\n", noGoals),
              "Levels/LevelSettings12: field 'LevelGoals': missing");
    const std::string badCount =
        R"({"LevelStyle": 1, "TableCaptions": [], "LevelGoals": [{"Type": 200, "Count": "2"}]})";
    EXPECT_EQ(LoadError<Engine::JsonError>("9\r\n", badCount),
              "Levels/LevelSettings12: field 'LevelGoals[0].Count': expected an integer");
    EXPECT_NE(LoadError<Engine::JsonError>("9\r\n", "{\"LevelStyle\": ").find("LevelSettings12"),
              std::string::npos);
}

struct LevelResourcesTest : ::testing::Test {
    // The folder member is built before this body runs, so its path can already serve as the
    // resource root.
    LevelResourcesTest() { Engine::Resources::SetRoot(folder.Path()); }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder.Path() / "Levels");
        // Resource names have no extension, but the files do. Binary mode keeps the line ends
        // exactly as the test wrote them.
        std::ofstream(folder.Path() / "Levels" / (name + ".txt"), std::ios::binary) << text;
    }
    Engine::TemporaryFolder folder;
};

TEST_F(LevelResourcesTest, LoadsByLevelNumber) {
    Write("LevelContent12", "0;66;0\r\n10;10;2\r\n");
    Write("LevelSettings12", SETTINGS);
    std::optional<Level::LevelStructure> level = Loader::Load(12);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelItems.size(), 21u);
    EXPECT_EQ(level->levelSettings->LevelGoals.size(), 2u);
}

// The content file decides whether a level exists. Without it the result is empty and not an
// error, which lets the level start generate a level instead.
TEST_F(LevelResourcesTest, NoContentMeansNoLevelEvenWithSettings) {
    Write("LevelSettings3", SETTINGS);
    EXPECT_FALSE(Loader::Load(3));
}

TEST_F(LevelResourcesTest, ContentWithoutSettingsIsAnError) {
    Write("LevelContent4", "9\r\n");
    // Caught by hand because the message is checked too, and it has to name both the content and
    // the missing settings.
    try {
        Loader::Load(4);
        FAIL() << "no error";
    } catch (const Level::LevelFormatError& error) {
        EXPECT_STREQ(error.what(),
                     "Levels/LevelContent4 has no settings: Levels/LevelSettings4 is missing");
    }
}

// Passable kinds are those under which ground turns into grass during completion. Numbers that
// name no solid kind count as passable.
TEST(LevelLoaderTest, PassableAndGroundKinds) {
    for (LevelItemType kind : {LevelItemType::Spike, FI, GR, LA}) {
        EXPECT_FALSE(Loader::IsPassable(kind)) << static_cast<int>(kind);
    }
    for (LevelItemType kind : {N0, LevelItemType::Coin, LevelItemType::Start, LevelItemType::Enemy,
                               static_cast<LevelItemType>(3)}) {
        EXPECT_TRUE(Loader::IsPassable(kind)) << static_cast<int>(kind);
    }
    EXPECT_TRUE(Loader::IsGround(GR));
    // The fill is solid but is not ground.
    EXPECT_FALSE(Loader::IsGround(FI));
}

// These grids come from a direct caller, so there is no line to name. The same uneven rows in a
// text raise a LevelFormatError that does name it.
TEST(LevelLoaderTest, ProcessContentRefusesGridsItCannotComplete) {
    EXPECT_THROW(Loader::ProcessContent({}), std::invalid_argument);
    EXPECT_THROW(Loader::ProcessContent({{N0}, {LA, LA}}), std::invalid_argument);
}

TEST(LevelLoaderTest, NewStructureIsEmptyWithoutSettings) {
    Level::LevelStructure level;
    EXPECT_TRUE(level.levelItems.empty());
    EXPECT_FALSE(level.levelSettings);
}

}  // namespace
