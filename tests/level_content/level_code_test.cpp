/*
 * Checks that a level packed into a text code comes back unchanged, and that a code which is
 * altered, cut or wrongly built is refused with a one-line reason. Authored levels go through
 * Encode and Decode as a player's would. For bodies that Encode would not write, the tests join
 * sections by hand and wrap them with FrameCode, so that Decode gets past the frame and meets the
 * fault inside. Refusals arrive as exceptions, which a helper turns into text to compare. The last
 * test covers finding a code in pasted text and putting one into a link.
 */
#include "level_content/level_code.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Level::LevelCode;
using Level::SharedLevel;

const std::string GOOD_SETTINGS = R"({"LevelStyle":1,"TableCaptions":[],"LevelGoals":[]})";

// Binary mode keeps the line ends as stored, which a byte for byte comparison needs. A file that
// cannot be opened gives an empty string rather than an error, so the round trip test checks for
// empty content first.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

SharedLevel AuthoredLevel(int n) {
    const std::string dir = std::string(SKIPMOOR_ASSET_DIR) + "/Levels/";
    return {"Level " + std::to_string(n),
            ReadFile(dir + "LevelContent" + std::to_string(n) + ".txt"),
            ReadFile(dir + "LevelSettings" + std::to_string(n) + ".txt"), std::nullopt};
}

std::string Sections(std::string_view name, std::string_view content, std::string_view settings) {
    return LevelCode::Section('N', name) + LevelCode::Section('C', content) +
           LevelCode::Section('S', settings);
}

// A code that decodes gives a marker that is none of the expected messages, so a wrongly accepted
// code fails the comparison instead of passing unseen.
std::string ErrorOf(std::string_view code) {
    try {
        LevelCode::Decode(code);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(decoded)";
}

TEST(LevelCode, EveryAuthoredLevelRoundTripsByteForByteAndLevelOneIsShort) {
    for (int n = 1; n <= 6; ++n) {
        const SharedLevel level = AuthoredLevel(n);
        ASSERT_FALSE(level.ContentText.empty()) << n;
        const std::string code = LevelCode::Encode(level);
        EXPECT_EQ(LevelCode::Decode(code), level) << "level " << n;
        // Only letters, digits, '-' and '_' may appear, so a code can stand in a link without
        // escaping.
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789-_"),
                  std::string::npos);
        if (n == 1) {
            EXPECT_LT(code.size(), 400u) << code;
        }
    }
}

TEST(LevelCode, AVerdictTravelsWithTheLevelAndAnUnknownSectionIsSkipped) {
    SharedLevel level{"With (verdict)", "0;66;88\r\n10;10;10\r\n", GOOD_SETTINGS,
                      R"({"verdict":"finishable"})"};
    EXPECT_EQ(LevelCode::Decode(LevelCode::Encode(level)), level);

    level.VerdictJson.reset();
    // The section 'G' stands for what a later version might add. Its length of 7 is given because
    // the text starts with a zero byte, where a plain literal would end.
    const std::string later = Sections(level.Name, level.ContentText, level.SettingsText) +
                              LevelCode::Section('G', std::string("\0\1ghost", 7));
    EXPECT_EQ(LevelCode::Decode(LevelCode::FrameCode(LevelCode::VERSION, later)), level);
}

TEST(LevelCode, EveryChangedOrCutCharacterIsRefusedNeverReadAsAnotherLevel) {
    const std::string code = LevelCode::Encode(AuthoredLevel(1));
    for (size_t i = 0; i < code.size(); ++i) {
        std::string changed = code;
        // The replacement always differs from the character it replaces: 'A' becomes 'B' and
        // anything else becomes 'A'.
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        EXPECT_NE(ErrorOf(changed).find("the level code is damaged"), std::string::npos) << i;
        // Only the refusal is checked for a cut, since the reason depends on its length: a cut to
        // 0 characters leaves an empty code.
        EXPECT_NE(ErrorOf(code.substr(0, i)), "(decoded)") << "cut to " << i;
    }
}

TEST(LevelCode, BadCodesGiveOneLineSayingWhatIsWrong) {
    const std::string good = LevelCode::Encode(AuthoredLevel(1));
    std::string overCap;
    // This makes 1048576 cells, and the "0" added in the case below is the one too many.
    for (size_t i = 0; i < LevelLoader::LevelLoader::MAX_CELLS; ++i) overCap += "0;";
    // Each message is a part of the full error. The 9 MiB of spaces pack small but pass the 8 MiB
    // limit when inflated. The version 2 body is not made of sections, so its message shows that
    // the version is judged before the body is read.
    const std::pair<std::string, std::string> cases[] = {
        {good.substr(0, good.size() - 8), "the level code is cut short"},
        {good.substr(0, good.size() / 2) + "#" + good.substr(good.size() / 2),
         "has '#' at character"},
        {"", "the level code is empty"},
        {LevelCode::FrameCode(1, Sections("Bomb", std::string(9 << 20, ' '), GOOD_SETTINGS)),
         "inflates to more than 8388608 bytes"},
        {LevelCode::FrameCode(2, "anything a later version holds"),
         "made with a newer Skipmoor (code version 2)"},
        {LevelCode::FrameCode(1, Sections("a/b", "0\r\n", GOOD_SETTINGS)),
         "names the level 'a/b', which is not a level name"},
        {LevelCode::FrameCode(1, Sections("Big", overCap + "0\r\n", GOOD_SETTINGS)),
         "LevelContent.txt, line 1: the level has more than 1048576 cells"},
        {LevelCode::FrameCode(1, Sections("Bad", "0;x\r\n", GOOD_SETTINGS)),
         "the level code's LevelContent.txt, line 1, cell 2: 'x' is not a number"},
        {LevelCode::FrameCode(1, Sections("Bad", "0\r\n", "{")), "LevelSettings.txt"},
        {LevelCode::FrameCode(1, LevelCode::Section('N', "x") + LevelCode::Section('S', "{}")),
         "has no level content"},
        {LevelCode::FrameCode(
             1, Sections("Twice", "0\r\n", GOOD_SETTINGS) + LevelCode::Section('N', "Again")),
         "holds a section twice"},
        {LevelCode::FrameCode(1,
                              "C\x7f"
                              "short"),
         "a section runs past its end"},
    };
    for (const auto& [code, message] : cases) {
        const std::string error = ErrorOf(code);
        EXPECT_NE(error.find(message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(LevelCode, FindsTheCodeInALinkOrAPastedLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"  AbC-_9\r\n", "AbC-_9"},
        {"https://example.org/index.html#lv=AbC-_9", "AbC-_9"},
        {"index.html#lv=AbC&x=1", "AbC"},
        {"\n\n", ""},
    };
    // Surrounding white space is dropped, a code in a link ends at '&', and blank text gives an
    // empty code.
    for (const auto& [text, code] : cases) EXPECT_EQ(LevelCode::CodeOfText(text), code) << text;
    // A code already in the address is replaced, not added to.
    EXPECT_EQ(LevelCode::Link("https://example.org/play/index.html#lv=old", "AbC"),
              "https://example.org/play/index.html#lv=AbC");
}

}  // namespace
