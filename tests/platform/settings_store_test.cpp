/*
 * Checks that integer settings survive a restart, a damaged file and a write cut short. Each test
 * works in its own folder, and a second SettingsStore on the same path plays the restarted
 * program, since it can know only what reached the file. The damage cases start from Serialise's
 * text; the interruption cases stop a write at one chosen step.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log.h"
#include "support/test_folder.h"

using Engine::SettingsStore;

namespace {

void WriteRaw(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SettingsStoreTest, AbsentKeysReadZeroAndValuesSurviveARestart) {
    TestFolder folder;
    auto path = folder.Path() / "settings";
    {
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("current_progress"), 0);
        // Asked after GetInt on purpose: reading an absent key must not create it.
        EXPECT_FALSE(store.HasKey("current_progress"));
        store.SetInt("current_progress", 16);
        store.SetInt("best_score", -5);
    }
    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("current_progress"), 16);
    EXPECT_EQ(again.GetInt("best_score"), -5);
    EXPECT_TRUE(again.HasKey("best_score"));
}

TEST(SettingsStoreTest, DamagedFilesReadAsEmptyWithAnErrorAndAreReplaced) {
    std::string good = SettingsStore::Serialise({{"current_page", 2}, {"current_progress", 7}});
    struct Case {
        const char* name;
        std::string text;
    };
    // The flipped digit keeps the text's length, so a length check alone would miss it. The junk
    // passes its length of 10 because its first byte is zero and would end a plain C string at
    // once.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 5)},
        {"half written", good.substr(0, good.size() / 2)},
        {"flipped digit", [&] { std::string t = good; t[t.find('7')] = '8'; return t; }()},
        {"newer version", "skipmoor-settings 2\nend 00000000\n"},
        {"binary junk", std::string("\x00\xff\x13garbage", 10)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        auto path = folder.Path() / "settings";
        WriteRaw(path, c.text);
        Engine::LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("current_progress"), 0) << c.name;
        EXPECT_EQ(log.ErrorCount(), 1) << c.name;
        store.SetInt("current_progress", 3);
        // The first store is still alive here, so SetInt itself must have written the file.
        EXPECT_EQ(SettingsStore(path).GetInt("current_progress"), 3) << c.name;
    }
}

// A crash after any step of the replacement leaves the old or the new values, never a mix.
TEST(SettingsStoreTest, InterruptedWriteLeavesOldOrNewValues) {
    using Step = SettingsStore::WriteStep;
    for (Step stop : {Step::OpenTemporary, Step::WriteBytes, Step::Flush, Step::Close, Step::Rename,
                      Step::SyncFolder}) {
        TestFolder folder;
        auto path = folder.Path() / "settings";
        {
            SettingsStore store(path);
            store.SetInt("current_progress", 4);
            store.SetInt("best_score", 900);
        }
        SettingsStore store(path);
        Step target = stop;
        // Returning true stops the write at that step. The store gets only target's address, so
        // target must outlive the write.
        store.SetWriteInterrupt([](Step step, void* context) { return step == *static_cast<Step*>(context); },
                                &target);
        Engine::LogCapture quiet;
        store.SetInt("current_progress", 5);

        SettingsStore after(path);
        int32_t progress = after.GetInt("current_progress");
        EXPECT_TRUE(progress == 4 || progress == 5) << static_cast<int>(stop);
        EXPECT_EQ(after.GetInt("best_score"), 900) << static_cast<int>(stop);
        // Relies on the enumerators being declared in the order of the steps: a stop at Close
        // still reads 4, a stop at Rename or SyncFolder reads 5.
        EXPECT_EQ(progress, stop >= Step::Rename ? 5 : 4) << static_cast<int>(stop);
    }
}

}  // namespace
