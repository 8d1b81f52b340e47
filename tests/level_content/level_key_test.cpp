// A level's records are kept under its number, or a made level's under a digest of its files
// that no other pair of files shares and a rename does not change.
#include "level_content/level_key.h"

#include <gtest/gtest.h>

using Skipmoor::CustomLevel;

namespace {

TEST(LevelKey, NumberedByNumberMadeByItsFilesWhateverItsName) {
    CustomLevel::Clear();
    EXPECT_EQ(Level::LevelKey(12), "12");
    CustomLevel::Set({"First", "ab", "c", ""});
    const std::string made = Level::LevelKey(12);
    EXPECT_EQ(made.rfind("made_", 0), 0u);
    EXPECT_EQ(made.size(), 5u + 32u);
    CustomLevel::Set({"Renamed", "ab", "c", "Title"});
    EXPECT_EQ(Level::LevelKey(1), made);
    CustomLevel::Set({"First", "a", "bc", ""});
    EXPECT_NE(Level::LevelKey(12), made) << "the same bytes split another way";
    CustomLevel::Clear();
}

}  // namespace
