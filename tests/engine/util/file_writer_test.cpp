#include "engine/util/file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "engine/util/file_steps.h"
#include "engine/util/log.h"
#include "engine/util/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Engine::FileArea;
using Engine::FileStep;
using Engine::StepAnswer;

void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Get(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file below folder by its path within it, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files[fs::relative(entry.path(), folder).string()] = Get(entry);
    return files;
}

// A folder outside the area, and links to it and to a file in it from inside.
struct PlantedLinks {
    Engine::TemporaryFolder Area;
    Engine::TemporaryFolder Elsewhere;
    PlantedLinks() {
        Put(Elsewhere.Path() / "precious", "keep me");
        fs::create_symlink(Elsewhere.Path(), Area.Path() / "linked-folder");
        fs::create_symlink(Elsewhere.Path() / "precious", Area.Path() / "linked-file");
    }
    bool ElsewhereUntouched() const {
        return Tree(Elsewhere.Path()) ==
               std::map<std::string, std::string>{{"precious", "keep me"}};
    }
};

// Nothing done in the area reaches through a link: not a link where a folder is needed, not a
// link where a file is written, and a removal takes a link away without what it points to.
TEST(FileWriterTest, NothingIsWrittenOrRemovedThroughALink) {
    struct Case {
        const char* Name;
        std::function<Engine::FileOutcome(const FileArea&)> Change;
        bool Done;
        const char* Said;
    };
    const Case cases[] = {
        {"write through a linked folder",
         [](const FileArea& a) { return a.Write("linked-folder/new", "x"); }, false,
         "symbolic link"},
        {"write over a link", [](const FileArea& a) { return a.Write("linked-file", "x"); }, false,
         "symbolic link"},
        {"write a folder through a linked folder",
         [](const FileArea& a) {
             return a.WriteFolder("linked-folder/level", {{"a", "x"}});
         },
         false, "symbolic link"},
        {"remove through a linked folder",
         [](const FileArea& a) { return a.Remove("linked-folder/precious"); }, false,
         "symbolic link"},
        {"move out through a linked folder",
         [](const FileArea& a) { return a.Move("linked-folder/precious", "mine"); }, false,
         "symbolic link"},
        {"write a folder over a linked folder",
         [](const FileArea& a) {
             return a.WriteFolder("linked-folder", {{"a", "x"}});
         },
         true, ""},
        {"remove a linked folder", [](const FileArea& a) { return a.Remove("linked-folder"); },
         true, ""},
        {"remove a linked file", [](const FileArea& a) { return a.Remove("linked-file"); }, true,
         ""},
        {"a path that climbs out", [](const FileArea& a) { return a.Write("../escaped", "x"); },
         false, "not a path inside"},
        {"an absolute path", [](const FileArea& a) { return a.Remove("/tmp"); }, false,
         "not a path inside"},
    };
    for (const Case& c : cases) {
        PlantedLinks planted;
        const Engine::FileOutcome outcome = c.Change(FileArea(planted.Area.Path()));
        EXPECT_EQ(outcome.Done, c.Done) << c.Name << ": " << outcome.Reason;
        EXPECT_NE(outcome.Reason.find(c.Said), std::string::npos)
            << c.Name << ": " << outcome.Reason;
        EXPECT_TRUE(planted.ElsewhereUntouched()) << c.Name;
        EXPECT_FALSE(fs::exists(planted.Area.Path().parent_path() / "escaped")) << c.Name;
        if (fs::is_symlink(planted.Area.Path() / "linked-folder")) {
            EXPECT_TRUE(FileArea(planted.Area.Path()).List("linked-folder").empty()) << c.Name;
        }
    }
}

TEST(FileWriterTest, FoldersAreWrittenMovedAndRemovedWhole) {
    Engine::TemporaryFolder folder;
    const FileArea area(folder.Path());
    ASSERT_TRUE(area.WriteFolder("levels/First", {{"a", "1"}, {"b", "2"}}));
    ASSERT_TRUE(area.WriteFolder("levels/First", {{"a", "one"}}));
    EXPECT_EQ(Tree(folder.Path()), (std::map<std::string, std::string>{{"levels/First/a", "one"}}));
    ASSERT_TRUE(area.Write("levels/Second/c", "3"));
    const Engine::FileOutcome taken = area.Move("levels/First", "levels/Second");
    EXPECT_FALSE(taken);
    EXPECT_NE(taken.Reason.find("that name is taken"), std::string::npos) << taken.Reason;
    ASSERT_TRUE(area.Move("levels/First", "levels/Third"));
    ASSERT_TRUE(area.Remove("levels/Second"));
    ASSERT_TRUE(area.Remove("levels/Missing"));
    EXPECT_EQ(Tree(folder.Path()), (std::map<std::string, std::string>{{"levels/Third/a", "one"}}));
    const Engine::FileOutcome nowhere = Engine::WriteFileWhole(folder.Path() / "no" / "file", "x");
    EXPECT_FALSE(nowhere);
    EXPECT_NE(nowhere.Reason.find("does not exist"), std::string::npos) << nowhere.Reason;
}

// A save of a folder over an old one, stopped before each of its system calls in turn as a crash
// would stop it, then the next start's ClearInterrupted: the folder holds the whole old files or
// the whole new ones, never a mix and never nothing, and nothing else is left. The same where
// the file system cannot exchange two names (FUSE, NFS, FAT and the browser answer EINVAL): the
// old folder steps aside and is put back if the crash comes before the new one takes its name.
TEST(FileWriterTest, AFolderCrashedBeforeAnyStepIsOldOrNewAfterTheNextStart) {
    const std::map<std::string, std::string> old = {{"Level/a", "old a"}, {"Level/b", "old b"}};
    const std::map<std::string, std::string> fresh = {{"Level/a", "new a"}, {"Level/b", "new b"}};
    for (const bool canExchange : {true, false}) {
        bool completed = false;
        for (int k = 1; !completed; ++k) {
            SCOPED_TRACE(std::string(canExchange ? "exchange" : "no exchange") +
                         ", stopped before step " + std::to_string(k));
            ASSERT_LT(k, 30) << "the save never completes";
            Engine::TemporaryFolder folder;
            const FileArea area(folder.Path());
            ASSERT_TRUE(area.WriteFolder("Level", {{"a", "old a"}, {"b", "old b"}}));
            std::vector<FileStep> seen;
            {
                Engine::FileSteps::ScopedHook crash([&](FileStep step) {
                    seen.push_back(step);
                    if (static_cast<int>(seen.size()) == k) return StepAnswer::Crash();
                    if (step == FileStep::Exchange && !canExchange) return StepAnswer::Fail(EINVAL);
                    return StepAnswer::Proceed();
                });
                completed = area.WriteFolder("Level", {{"a", "new a"}, {"b", "new b"}}).Done;
            }
            const auto swapped = std::find_if(seen.begin(), seen.end(), [&](FileStep step) {
                return step == (canExchange ? FileStep::Exchange : FileStep::MoveIn);
            });
            const bool isNew = completed || (swapped != seen.end() && swapped + 1 != seen.end());
            Engine::LogCapture quiet;
            area.ClearInterrupted("");
            EXPECT_EQ(Tree(folder.Path()), isNew ? fresh : old);
            if (completed) {
                EXPECT_NE(std::find(seen.begin(), seen.end(), FileStep::StepAside) != seen.end(),
                          canExchange);
            }
        }
    }
}

// A save that fails at any step (a full disk; an exchange refused for another reason than the
// file system's lack of it) leaves the old folder and nothing else.
TEST(FileWriterTest, AFailedSaveLeavesTheOldFolderAndNothingElse) {
    struct Case {
        FileStep Failing;
        bool CanExchange;
    };
    for (const Case c : {Case{FileStep::Create, true}, Case{FileStep::Write, true},
                         Case{FileStep::Flush, true}, Case{FileStep::Exchange, true},
                         Case{FileStep::StepAside, false}, Case{FileStep::MoveIn, false}}) {
        SCOPED_TRACE(static_cast<int>(c.Failing));
        Engine::TemporaryFolder folder;
        const FileArea area(folder.Path());
        ASSERT_TRUE(area.WriteFolder("Level", {{"a", "old"}}));
        Engine::FileSteps::ScopedHook full([&](FileStep step) {
            if (step == c.Failing) return StepAnswer::Fail(ENOSPC);
            if (step == FileStep::Exchange && !c.CanExchange) return StepAnswer::Fail(EINVAL);
            return StepAnswer::Proceed();
        });
        const Engine::FileOutcome saved = area.WriteFolder("Level", {{"a", "new"}});
        EXPECT_FALSE(saved);
        EXPECT_NE(saved.Reason.find("No space left on device"), std::string::npos) << saved.Reason;
        EXPECT_EQ(Tree(folder.Path()), (std::map<std::string, std::string>{{"Level/a", "old"}}));
        EXPECT_EQ(area.List("").size(), 1u);
    }
}

TEST(FileWriterTest, ClearInterruptedRemovesTemporariesAndPutsBackWhatSteppedAside) {
    Engine::TemporaryFolder folder;
    const FileArea area(folder.Path());
    for (const char* name :
         {".saving-Dark-1a2b3c4d5e6f/LevelContent.txt", ".saving-settings-9zYx8wVu7tSr",
          ".replaced-Gone-x1y2z3x1y2z3/LevelContent.txt", ".replaced-Kept-x3y4x3y4x3y4/old",
          "Kept/new", ".saving-my-notes"}) {
        fs::create_directories((folder.Path() / name).parent_path());
        Put(folder.Path() / name, name);
    }
    Engine::LogCapture log;
    area.ClearInterrupted("");
    EXPECT_EQ(Tree(folder.Path()),
              (std::map<std::string, std::string>{
                  {"Gone/LevelContent.txt", ".replaced-Gone-x1y2z3x1y2z3/LevelContent.txt"},
                  {"Kept/new", "Kept/new"},
                  {".saving-my-notes", ".saving-my-notes"}}));
    EXPECT_TRUE(log.Contains("Put back " + (folder.Path() / "Gone").string()));
}

}  // namespace
