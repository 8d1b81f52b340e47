/*
 * Follows the choice of a language from the locale variables, through the match with the languages
 * on offer, to the switch itself. The first two tests are tables over functions that take their
 * input as arguments. The last one changes the language and resource root shared by the whole
 * program, and ends with English in use.
 */
#include "engine/lang/language.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/lang/lang_fixture.h"
#include "engine/lang/message.h"
#include "engine/util/resources.h"
#include "engine/util/temporary_folder.h"

namespace Engine {
namespace {

TEST(Language, ReadsThePlayersLanguagesFromTheLocaleVariables) {
    struct Case {
        std::vector<std::string> Variables;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        std::vector<std::string> Wanted;
    };
    // The LANGUAGE list comes first, followed by only the first non-empty one of the other three.
    // Encoding and @ suffix are cut off and hyphens become underscores, so de_DE.ISO-8859-1@euro
    // gives de_DE.
    const Case cases[] = {
        {{"de", "", "", "en_US.UTF-8"}, {"de", "en_US"}},
        {{"pt_BR:pt:en", "", "", ""}, {"pt_BR", "pt", "en"}},
        {{"", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE@euro"}, {"ru_RU"}},
        {{"", "", "", "de_DE.ISO-8859-1@euro"}, {"de_DE"}},
        {{"", "C", "ja_JP.UTF-8", ""}, {}},  // C names no language, yet it is the locale
        {{"::", "", "", "POSIX"}, {}},
        {{"ja-JP:zh-Hans-CN", "", "", ""}, {"ja_JP", "zh_Hans_CN"}},  // a browser's list
    };
    for (const Case& c : cases) EXPECT_EQ(Language::FromVariables(c.Variables), c.Wanted);
}

TEST(Language, MatchesTheFirstWantedLanguageTheGameHas) {
    const std::vector<std::string> offered = {"en", "de", "pt_BR", "zh_CN", "ja"};
    struct Case {
        std::vector<std::string> Wanted;
        std::string Match;
    };
    // The order of the wanted list decides: zh_TW takes zh_CN, a different region, although de
    // further on would match exactly. The language part must be equal as a whole, so "english"
    // does not match en.
    const Case cases[] = {
        {{"de_AT"}, "de"},       {{"pt-BR"}, "pt_BR"},
        {{"pt_PT"}, "pt_BR"},    {{"pt"}, "pt_BR"},
        {{"fi", "ja_JP"}, "ja"}, {{"zh_TW", "de"}, "zh_CN"},
        {{"fi", "sv"}, ""},      {{}, ""},
        {{"english"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Language::Match(c.Wanted, offered), c.Match);
}

TEST(Language, SwitchesToACatalogueBelowTheRootAndStaysEnglishWithoutOne) {
    TemporaryFolder root;
    std::filesystem::create_directories(root.Path() / "Languages");
    std::filesystem::copy_file(SKIPMOOR_LANG_FIXTURE, root.Path() / "Languages/ru.mo");
    { std::ofstream(root.Path() / "Languages/xx.mo") << "not a catalogue"; }
    // Must come before Use, which looks for the catalogues below this root.
    Resources::SetRoot(root.Path());

    const uint64_t before = Language::Generation();
    EXPECT_TRUE(Language::Use("ru"));
    EXPECT_EQ(Language::Current(), "ru");
    EXPECT_EQ(Tr("Play").Words(), "Играть");
    EXPECT_GT(Language::Generation(), before);
    // A file that is no catalogue, a language without a file, and a path instead of a name. The
    // first failure has to leave Russian for English, not keep the last language that worked.
    for (const char* unusable : {"xx", "fi", "../ru"}) {
        EXPECT_FALSE(Language::Use(unusable)) << unusable;
        EXPECT_EQ(Language::Current(), "en");
        EXPECT_EQ(Tr("Play").Words(), "Play");
    }
}

}  // namespace
}  // namespace Engine
