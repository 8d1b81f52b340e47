#include "engine/util/settings_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "engine/util/file_steps.h"
#include "engine/util/file_writer.h"
#include "engine/util/log.h"
#include "engine/util/temporary_folder.h"
#include "support/settings_file.h"

using Engine::SettingsStore;

namespace {

void WriteRaw(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SettingsStoreTest, AbsentKeysReadZeroAndValuesSurviveARestart) {
    Engine::TemporaryFolder folder;
    auto path = folder.Path() / "settings";
    {
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("current_progress"), 0);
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
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 5)},
        {"half written", good.substr(0, good.size() / 2)},
        {"flipped digit",
         [&] {
             std::string t = good;
             t[t.find('7')] = '8';
             return t;
         }()},
        {"newer version", SettingsFileWithChecksum("skipmoor-settings 2\ncurrent_progress=9\n")},
        {"newer version, bad checksum", "skipmoor-settings 2\nend 00000000\n"},
        {"value out of range",
         SettingsFileWithChecksum("skipmoor-settings 1\ncurrent_progress=4294967296\n")},
        {"line without '='", SettingsFileWithChecksum("skipmoor-settings 1\ncurrent_progress 9\n")},
        {"last line unended", SettingsFileWithChecksum("skipmoor-settings 1\ncurrent_progress=9")},
        {"binary junk", std::string("\x00\xff\x13garbage", 10)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        Engine::TemporaryFolder folder;
        auto path = folder.Path() / "settings";
        WriteRaw(path, c.text);
        Engine::LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(store.GetInt("current_progress"), 0) << c.name;
        EXPECT_EQ(log.ErrorCount(), 1) << c.name;
        store.SetInt("current_progress", 3);
        EXPECT_EQ(SettingsStore(path).GetInt("current_progress"), 3) << c.name;
    }
}

std::vector<std::filesystem::path> UnreadableCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("settings.unreadable-", 0) == 0)
            copies.push_back(entry.path());
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Progress 40 in a file whose checksum no longer matches (edited by hand), or from a newer
// version: the first save keeps a copy, named in the log, and only the newest three stay.
TEST(SettingsStoreTest, AnUnreadableFileIsCopiedAsideBeforeTheFirstSaveOverIt) {
    Engine::TemporaryFolder folder;
    auto path = folder.Path() / "settings";
    std::vector<std::string> unreadable;
    for (int round = 0; round < 5; ++round) {
        std::string text = round % 2 ? SettingsFileWithChecksum("skipmoor-settings 2\nlevel=40\n")
                                     : SettingsStore::Serialise({{"current_progress", 40}});
        text.insert(text.find('\n') + 1, "round=" + std::to_string(round) + "\n");
        WriteRaw(path, text);
        unreadable.push_back(text);
        Engine::LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(ReadRaw(path), text) << "untouched until the first save";
        store.SetInt("current_progress", 1);
        store.SetInt("current_page", 0);
        const auto copies = UnreadableCopies(folder.Path());
        ASSERT_EQ(copies.size(), std::min(round + 1, 3)) << "round " << round;
        EXPECT_EQ(ReadRaw(copies.back()), text) << "round " << round;
        EXPECT_TRUE(log.Contains("its old contents are kept in " + copies.back().string()));
        EXPECT_EQ(SettingsStore(path).GetInt("current_progress"), 1);
    }
    const auto copies = UnreadableCopies(folder.Path());
    for (size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(ReadRaw(copies[i]), unreadable[2 + i]);
}

// Copies of earlier unreadable files named after a later date (made while the clock ran ahead)
// but written long ago: the fresh copy, the one the log names, is kept, and the oldest by write
// time goes.
TEST(SettingsStoreTest, UnreadableCopiesAreKeptNewestByTheTimeTheyWereWritten) {
    Engine::TemporaryFolder folder;
    const auto path = folder.Path() / "settings";
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int age = 1; age <= 3; ++age) {
        const auto copy = folder.Path() / ("settings.unreadable-2099010" + std::to_string(age) +
                                           "-000000-000000000");
        WriteRaw(copy, "old " + std::to_string(age));
        std::filesystem::last_write_time(copy, now - std::chrono::hours(24 * age));
    }
    WriteRaw(path, "damaged");
    Engine::LogCapture log;
    SettingsStore store(path);
    store.SetInt("current_progress", 2);
    const auto copies = UnreadableCopies(folder.Path());
    ASSERT_EQ(copies.size(), 3u);
    const auto fresh = std::find_if(copies.begin(), copies.end(),
                                    [](const auto& copy) { return ReadRaw(copy) == "damaged"; });
    ASSERT_NE(fresh, copies.end()) << "the fresh copy was removed";
    EXPECT_TRUE(log.Contains("its old contents are kept in " + fresh->string()));
    EXPECT_FALSE(
        std::filesystem::exists(folder.Path() / "settings.unreadable-20990103-000000-000000000"))
        << "the oldest by write time goes";
}

// Every change of the stored values, stopped before each system call of its write in turn as a
// crash there would stop it, leaves a file that reads cleanly as all the old values or all the
// new ones; once the rename has happened, the new ones. A later write (by the next game, which
// clears what the crash left) then replaces whatever the crash left.
TEST(SettingsStoreTest, WriteCrashedBeforeEveryStepLeavesOldOrNewValues) {
    using Values = std::map<std::string, int32_t>;
    using Engine::FileStep;
    const Values old = {{"best_score", 900}, {"current_progress", 4}};
    struct Change {
        const char* Name;
        std::function<void(SettingsStore&)> Apply;
        Values Expected;
    };
    const Change changes[] = {
        {"change a value",
         [](SettingsStore& s) { s.SetInt("current_progress", 5); },
         {{"best_score", 900}, {"current_progress", 5}}},
        {"add a key",
         [](SettingsStore& s) { s.SetInt("level_style", 3); },
         {{"best_score", 900}, {"current_progress", 4}, {"level_style", 3}}},
        {"set keys together",
         [](SettingsStore& s) {
             s.SetInts({{"current_progress", 5}, {"level_style", 3}});
         },
         {{"best_score", 900}, {"current_progress", 5}, {"level_style", 3}}},
        {"delete all", [](SettingsStore& s) { s.DeleteAll(); }, {}},
    };
    for (const Change& change : changes) {
        bool completed = false;
        for (int k = 1; !completed; ++k) {
            SCOPED_TRACE(std::string(change.Name) + ", stopped before step " + std::to_string(k));
            ASSERT_LT(k, 20) << "the write never completes";
            Engine::TemporaryFolder folder;
            auto path = folder.Path() / "settings";
            WriteRaw(path, SettingsStore::Serialise(old));
            std::vector<FileStep> seen;
            {
                Engine::LogCapture quiet;
                SettingsStore store(path);
                Engine::FileSteps::ScopedHook crash([&](FileStep step) {
                    seen.push_back(step);
                    return static_cast<int>(seen.size()) == k ? Engine::StepAnswer::Crash()
                                                              : Engine::StepAnswer::Proceed();
                });
                change.Apply(store);
            }
            completed = static_cast<int>(seen.size()) < k;
            const bool renamed = std::find(seen.begin(), seen.end() - (completed ? 0 : 1),
                                           FileStep::Rename) != seen.end() - (completed ? 0 : 1);

            std::optional<Values> onDisk = SettingsStore::Parse(ReadRaw(path));
            ASSERT_TRUE(onDisk) << "the file does not read cleanly";
            EXPECT_EQ(*onDisk, renamed ? change.Expected : old);

            Engine::LogCapture log;
            SettingsStore after(path);
            EXPECT_EQ(log.ErrorCount(), 0);
            after.SetInt("current_page", 2);
            Values next = renamed ? change.Expected : old;
            next["current_page"] = 2;
            EXPECT_EQ(SettingsStore::Parse(ReadRaw(path)), next);
            std::vector<std::string> names = Engine::FileArea(folder.Path()).List("");
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"settings", "settings.lock"}))
                << "the next game leaves nothing the crash made";
            if (completed) {
                EXPECT_EQ(seen, (std::vector<FileStep>{FileStep::Create, FileStep::Write,
                                                       FileStep::Flush, FileStep::Close,
                                                       FileStep::Rename, FileStep::SyncFolder}));
            }
        }
    }
}

// A second store on the same file, as a second game on the same data folder would open, reads
// the values but never writes its own over them.
TEST(SettingsStoreTest, ASecondStoreOnTheSameFileIsReadOnly) {
    Engine::TemporaryFolder folder;
    auto path = folder.Path() / "settings";
    SettingsStore first(path);
    first.SetInt("current_progress", 8);
    Engine::LogCapture log;
    SettingsStore second(path);
    EXPECT_TRUE(second.IsReadOnly());
    EXPECT_EQ(second.GetInt("current_progress"), 8);
    second.SetInt("current_progress", 1);
    second.SetInt("current_page", 3);
    EXPECT_TRUE(second.IsUnsaved());
    EXPECT_EQ(second.GetInt("current_progress"), 1);
    EXPECT_EQ(log.Count("another running game"), 2);  // once on opening, once at the first change
    first.SetInt("best_score", 40);
    EXPECT_FALSE(first.IsUnsaved());
    EXPECT_EQ(SettingsStore::Parse(ReadRaw(path)),
              (std::map<std::string, int32_t>{{"best_score", 40}, {"current_progress", 8}}));
}

// A one-way signal between two processes.
struct Signal {
    Signal() { EXPECT_EQ(::pipe(_ends), 0); }
    ~Signal() {
        ::close(_ends[0]);
        ::close(_ends[1]);
    }
    void Give() { (void)!::write(_ends[1], "s", 1); }
    void Await() {
        char byte = 0;
        (void)!::read(_ends[0], &byte, 1);
    }

private:
    int _ends[2] = {-1, -1};
};

// Two games on one file: the first wins to level 8 while the second, started before that win,
// still holds progress 1 and turns a page. The first one's progress is on disk at the end.
TEST(SettingsStoreTest, TwoProcessesOnOneFileNeverLoseTheFirstOnesProgress) {
    Engine::TemporaryFolder folder;
    auto path = folder.Path() / "settings";
    Signal firstOpen, secondOpen, won, paged;
    auto child = [](auto body) {
        pid_t pid = ::fork();
        if (pid == 0) {
            Engine::Log::SetQuiet(true);
            body();
            ::_exit(0);
        }
        return pid;
    };
    pid_t first = child([&] {
        SettingsStore store(path);
        store.SetInt("current_progress", 1);
        firstOpen.Give();
        secondOpen.Await();
        for (int32_t level = 2; level <= 8; ++level) store.SetInt("current_progress", level);
        won.Give();
        paged.Await();
    });
    pid_t second = child([&] {
        firstOpen.Await();
        SettingsStore store(path);
        secondOpen.Give();
        won.Await();
        store.SetInt("current_page", 3);
        paged.Give();
    });
    for (pid_t pid : {first, second}) {
        int status = -1;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_EQ(status, 0);
    }
    SettingsStore after(path);
    EXPECT_EQ(after.GetInt("current_progress"), 8);
}

// The old fixed temporary name, planted as a link: the write neither follows it nor leaves the
// settings file a link.
TEST(SettingsStoreTest, AWriteNeverFollowsALinkPlantedAsItsTemporaryFile) {
    Engine::TemporaryFolder folder;
    auto path = folder.Path() / "settings";
    auto target = folder.Path() / "victim";
    WriteRaw(target, "keep me");
    std::filesystem::create_symlink(target, folder.Path() / "settings.tmp");
    SettingsStore store(path);
    store.SetInt("current_progress", 2);
    EXPECT_EQ(ReadRaw(target), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(SettingsStore(path).GetInt("current_progress"), 2);
}

// Special files in the settings file's place are refused at once, with what they are.
TEST(SettingsStoreTest, SpecialFilesInItsPlaceAreRefusedWithoutWaiting) {
    struct Case {
        const char* Name;
        std::function<void(const std::filesystem::path&)> Plant;
        const char* Said;
    };
    const Case cases[] = {
        {"FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
        {"link to /dev/zero",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, "symbolic link"},
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); }, "a folder"},
        {"too large",
         [](const auto& p) {
             WriteRaw(p, "x");
             std::filesystem::resize_file(p, SettingsStore::MAX_FILE_SIZE + 1);
         },
         "more than the"},
    };
    for (const Case& c : cases) {
        Engine::TemporaryFolder folder;
        auto path = folder.Path() / "settings";
        c.Plant(path);
        Engine::LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(log.ErrorCount(), 1) << c.Name;
        EXPECT_TRUE(log.Contains(c.Said)) << c.Name;
        EXPECT_TRUE(log.Contains(path.string())) << c.Name;
    }
}

// A failed save is said once when saving starts failing, and the store knows it is unsaved
// until a write succeeds again.
TEST(SettingsStoreTest, AFailedSaveIsLoggedOnceAndKnown) {
    Engine::TemporaryFolder folder;
    auto data = folder.Path() / "data";
    auto path = data / "settings";
    SettingsStore store(path);
    // A file where the data folder was: no temporary file can be made there, even by root.
    std::filesystem::remove_all(data);
    WriteRaw(data, "");
    Engine::LogCapture log;
    store.SetInt("current_progress", 2);
    store.SetInt("current_progress", 3);
    EXPECT_TRUE(store.IsUnsaved());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains(path.string()));
    std::filesystem::remove(data);
    std::filesystem::create_directory(data);
    store.SetInt("current_progress", 4);
    EXPECT_FALSE(store.IsUnsaved());
    EXPECT_EQ(SettingsStore(path).GetInt("current_progress"), 4);
}

}  // namespace
