/*
 * Checks Catalogue::FromMo on a compiled fixture in both byte orders, then on damaged copies that
 * must throw CatalogueError. Find and FindPlural return pointers, null when there is no
 * translation, so results are dereferenced only for texts the fixture translates.
 */
#include "engine/lang/catalogue.h"

#include <gtest/gtest.h>

#include "engine/lang/lang_fixture.h"

namespace Engine {
namespace {

using Testing::FixtureBytes;

TEST(Catalogue, ReadsWhatMsgfmtWritesInEitherByteOrder) {
    for (const char* path : {SKIPMOOR_LANG_FIXTURE, SKIPMOOR_LANG_FIXTURE_BIG}) {
        const Catalogue catalogue = Catalogue::FromMo(FixtureBytes(path));
        ASSERT_NE(catalogue.Find("Play"), nullptr) << path;
        EXPECT_EQ(*catalogue.Find("Play"), "Играть");
        EXPECT_EQ(catalogue.Find("Not yet translated"), nullptr);
        EXPECT_EQ(catalogue.Find("Missing"), nullptr);
        // The form depends on more than the last digit: 21 takes the same form as 1, but 11 does
        // not.
        EXPECT_EQ(*catalogue.FindPlural("{count} life", 1), "{count} жизнь");
        EXPECT_EQ(*catalogue.FindPlural("{count} life", 3), "{count} жизни");
        EXPECT_EQ(*catalogue.FindPlural("{count} life", 11), "{count} жизней");
        EXPECT_EQ(*catalogue.FindPlural("{count} life", 21), "{count} жизнь");
    }
}

TEST(Catalogue, RefusesDamagedFilesWhole) {
    const std::string good = FixtureBytes(SKIPMOOR_LANG_FIXTURE);
    std::string pointsOut = good;
    pointsOut[16] = '\xff';  // the table of translations far past the end
    std::string tooMany = good;
    // The highest byte of a little-endian 32-bit number, which makes the count more than two
    // billion.
    tooMany[11] = '\x7f';  // the count of texts
    std::string longText = good;
    // The first original's length (the table starts at 28 in msgfmt's output).
    longText[28] = '\xff', longText[29] = '\xff', longText[30] = '\xff';
    // Besides the altered copies: an empty file, the magic number alone, a file cut off after 40
    // bytes and one without the magic number.
    for (const std::string& bad :
         {std::string(), std::string("\xde\x12\x04\x95", 4), good.substr(0, 40), pointsOut, tooMany,
          longText, std::string(64, 'x')})
        EXPECT_THROW(Catalogue::FromMo(bad), CatalogueError);
}

}  // namespace
}  // namespace Engine
