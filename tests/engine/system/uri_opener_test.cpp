/*
 * Checks the path from the free function OpenUri to the opener service of the current world, using
 * an opener that records what it is given. Malformed URIs are refused with a log line before they
 * are recorded, and a world without an opener makes OpenUri return false.
 */
#include "engine/system/uri_opener.h"

#include <gtest/gtest.h>

#include "engine/util/log.h"

using namespace Engine;

namespace {

TEST(UriOpenerTest, TheRatingLinkReachesTheCurrentWorldsOpener) {
    World world;
    RecordingUriOpener& opener = world.AddService(std::make_unique<RecordingUriOpener>());
    EXPECT_TRUE(OpenUri("market://details?id=com.example.skipmoor"));
    EXPECT_TRUE(OpenUri("https://example.com/a%20b"));
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"market://details?id=com.example.skipmoor",
                                                         "https://example.com/a%20b"}));
}

TEST(UriOpenerTest, OnlyWellFormedUrisAreHandedOn) {
    World world;
    RecordingUriOpener& opener = world.AddService(std::make_unique<RecordingUriOpener>());
    const char* refused[] = {
        "",
        "details?id=x",               // no scheme
        "/etc/passwd",                // a path
        "--help:x",                   // an option to a launcher
        "1http://example.com",        // a scheme starts with a letter
        "market:",                    // nothing after the scheme
        "market://details?id=a b",    // a space
        "market://details?id=a\nrm",  // a control character
    };
    LogCapture log;
    for (const char* uri : refused) EXPECT_FALSE(opener.Open(uri)) << uri;
    // Well formed apart from its length: "x:" puts it two characters over the limit.
    EXPECT_FALSE(opener.Open("x:" + std::string(UriOpener::MAX_LENGTH, 'a')));
    EXPECT_TRUE(opener.Opened().empty());
    // Eight from the table and the overlong one, each logged once.
    EXPECT_EQ(log.Count("not a well-formed URI"), 9);
}

TEST(UriOpenerTest, AWorldWithoutAnOpenerSaysSo) {
    World world;
    LogCapture log;
    EXPECT_FALSE(OpenUri("market://details?id=x"));
    EXPECT_TRUE(log.Contains("nothing opens URIs here"));
}

}  // namespace
