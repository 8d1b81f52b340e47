/*
 * Checks how URIs are handed to a system program run as a separate process. A store link is first
 * rewritten to its web address, then the program is started, and its end is noticed in a later
 * frame. Tests that need the outcome must therefore run ReapAll before they look at files or the
 * log.
 */
#include "engine/system/desktop_uri_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/util/log.h"
#include "engine/util/temporary_folder.h"

using namespace Engine;

namespace {

// Frames until every started opener has ended, for at most five seconds.
void ReapAll(DesktopUriOpener& opener) {
    // 500 rounds of 10 ms make the five seconds.
    for (int i = 0; i < 500 && opener.RunningCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        opener.BeginFrame();
    }
    ASSERT_EQ(opener.RunningCount(), 0u);
}

TEST(DesktopUriOpenerTest, AStoreAppLinkBecomesTheStoresWebPage) {
    struct Case {
        const char* Uri;
        const char* Address;
    };
    const Case cases[] = {
        {"market://details?id=com.example.skipmoor",
         "https://play.google.com/store/apps/details?id=com.example.skipmoor"},
        {"https://example.com/a", "https://example.com/a"},
        {"market://search?q=x", "market://search?q=x"},  // only the details page has a twin
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopUriOpener::DesktopAddress(c.Uri), c.Address);
}

TEST(DesktopUriOpenerTest, TheSystemOpenerGetsTheAddressAsItsOneArgument) {
    TemporaryFolder folder;
    const auto script = folder.Path() / "opener";
    const auto received = folder.Path() / "received";
    // The script writes its argument count and first argument, joined by a bar. "1|" in the result
    // proves that the address, including ";rm", arrived as one argument.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << received.string()
                          << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    World world;
    auto& opener = world.AddService(std::make_unique<DesktopUriOpener>(script.string()));
    LogCapture log;
    EXPECT_TRUE(OpenUri("market://details?id=com.example.skipmoor;rm"));
    // The script writes the file, so reading it before the process has ended could find it missing
    // or incomplete.
    ReapAll(opener);
    std::string text;
    std::getline(std::ifstream(received), text);
    EXPECT_EQ(text, "1|https://play.google.com/store/apps/details?id=com.example.skipmoor;rm");
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(DesktopUriOpenerTest, AFailureOfTheSystemOpenerIsAnErrorLine) {
    World world;
    LogCapture log;
    auto& failing = world.AddService(std::make_unique<DesktopUriOpener>("false"));
    EXPECT_TRUE(failing.Open("https://example.com/"));  // started; its end is seen later
    ReapAll(failing);
    EXPECT_TRUE(
        log.Contains("The system could not open 'https://example.com/' (false, exit code 1)"));

    // Here the start itself fails, so Open returns false and no frame is needed to see the error.
    DesktopUriOpener missing("/nonexistent/opener");
    EXPECT_FALSE(missing.Open("https://example.com/"));
    EXPECT_TRUE(log.Contains("cannot start /nonexistent/opener"));
}

}  // namespace
