/*
 * Checks that a Message keeps its source text and values and is put in words only when Words() is
 * called. The same objects are therefore read in English, in Russian while the fixture lives, and
 * in English again.
 */
#include "engine/lang/message.h"

#include <gtest/gtest.h>

#include "engine/lang/lang_fixture.h"

namespace Engine {
namespace {

TEST(Message, FillsNamedPlaceholdersOnceAndKeepsOtherBraces) {
    struct Case {
        const char* Text;
        const char* Words;
    };
    // The text is gone through once: the {number} inside the value of name is not filled in again.
    // In {{number}} only the inner pair is a placeholder, which leaves {12}.
    const Case cases[] = {
        {"Level {number} of {name}", "Level 12 of {number} & {name}"},  // values stay as given
        {"{name}{name}", "{number} & {name}{number} & {name}"},
        {"{unknown} {number", "{unknown} {number"},
        {"{} {{number}}", "{} {12}"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPlaceholders(c.Text, {{"number", "12"}, {"name", "{number} & {name}"}}),
                  c.Words)
            << c.Text;
}

TEST(Message, IsPutInWordsInTheLanguageOfTheMoment) {
    const Message play = Tr("Play");
    const Message lives = TrN("{count} life", "{count} lives", 22);
    const Message level = Tr("Level {number} of {name}").With("number", 3).With("name", "Moor");
    // Made without Tr, so it is not translated. It also differs from play, although both read the
    // same in English.
    const Message asWritten("Play");
    EXPECT_EQ(play.Words(), "Play");
    EXPECT_EQ(lives.Words(), "22 lives");
    EXPECT_EQ(TrN("{count} life", "{count} lives", 1).Words(), "1 life");
    {
        // Its destructor switches back to English at the end of this block, which the check after
        // it relies on.
        Testing::RussianFixture russian(SKIPMOOR_LANG_FIXTURE);
        EXPECT_EQ(play.Words(), "Играть");
        EXPECT_EQ(lives.Words(), "22 жизни");
        EXPECT_EQ(TrN("{count} life", "{count} lives", 25).Words(), "25 жизней");
        // The translation puts name before number, so values must be matched by name and not by
        // position.
        EXPECT_EQ(level.Words(), "«Moor», уровень 3");
        EXPECT_EQ(asWritten.Words(), "Play");
        // A placeholder's value that is itself a message reads in the same language.
        EXPECT_EQ(Tr("Level {number} of {name}").With("name", play).With("number", 1).Words(),
                  "«Играть», уровень 1");
        EXPECT_EQ(Tr("Not yet translated").Words(), "Not yet translated");
    }
    EXPECT_EQ(play.Words(), "Play");
    EXPECT_NE(play, asWritten);
    EXPECT_EQ(lives, TrN("{count} life", "{count} lives", 22));
    // Both counts give "lives" in English, yet the messages differ because the count is compared
    // too.
    EXPECT_NE(lives, TrN("{count} life", "{count} lives", 21));
}

}  // namespace
}  // namespace Engine
