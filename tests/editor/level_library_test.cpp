/*
 * Runs LevelLibrary against real folders on disk: naming, saving over an existing level, failed
 * saves, verdicts, and what copying, renaming and deleting carry along. Results are checked
 * through the library's own readers and also by looking at the folder directly, which shows
 * leftovers that the library might not report. Failures are provoked from outside, by folder
 * permissions, a planted link, a file overwritten behind the library's back or a hook that fails
 * one file step.
 */
#include "editor/level_library.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "editor/level_file_texts.h"
#include "engine/util/file_steps.h"
#include "engine/util/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Skipmoor::Editor::LevelDocument;
using Skipmoor::Editor::LevelLibrary;
using Skipmoor::Editor::LevelLibraryError;
using K = Level::Enums::LevelItemType;

TEST(LevelLibrary, NamesThatCouldLeaveTheFolderAreRefused) {
    for (const char* name :
         {"First steps", "a", "level-2_b", "Level (2)", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd"})
        EXPECT_TRUE(LevelLibrary::IsSafeName(name)) << name;
    // The long names bracket the length limit: 26 letters, 10 digits and "abcd" make 40 characters
    // and pass, while one letter more makes 41 and is refused. A dot is refused even inside a
    // name, a space only at the ends in these samples.
    for (const char* name : {"", "..", ".", "../x", "a/b", "a\\b", "a.txt", " lead", "trail ",
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcde", "tab\t", "ünï"})
        EXPECT_FALSE(LevelLibrary::IsSafeName(name)) << name;
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path());
    // The library sits directly in the temporary folder, so this name would land in the folder's
    // parent. Looking there shows that nothing was written before the refusal.
    EXPECT_THROW(library.Save("../escape", LevelDocument()), LevelLibraryError);
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escape"));
}

TEST(LevelLibrary, SavesExactlyTheTwoLevelFilesAndReplacesAPairWhole) {
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path() / "levels");
    LevelDocument level(2, 3);
    level.Set({1, 0}, K::Land);
    library.Save("Mine", level);
    // The second save differs in one cell, so the text read below tells which save is on disk: the
    // first would give 10;0;0 in the second row, the second gives 10;10;0.
    level.Set({1, 1}, K::Land);
    library.Save("Mine", level);

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "levels" / "Mine"))
        files.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"LevelContent.txt", "LevelSettings.txt"}));
    EXPECT_EQ(library.ContentText("Mine"), "0;0;0\r\n10;10;0\r\n");
    EXPECT_EQ(library.Open("Mine"), level);
    EXPECT_EQ(library.Names(), std::vector<std::string>{"Mine"}) << "no temporary folder left";
}

TEST(LevelLibrary, AFailedSaveLeavesTheOldPair) {
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path());
    LevelDocument level(1, 2);
    library.Save("Kept", level);
    // A read-only library folder: the fresh pair cannot even be started.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    // The document now differs from the saved one; otherwise the Open below could not tell the old
    // pair from a new one.
    level.Set({0, 0}, K::Coin);
    // Root is not held back by permission bits, so under root the save would go through and the
    // expectations are skipped.
    const bool enforced = ::geteuid() != 0;
    if (enforced) {
        EXPECT_THROW(library.Save("Kept", level), LevelLibraryError);
    }
    // Write permission has to return before the temporary folder goes, since removing entries from
    // a folder needs it. The expectation above does not stop the test when it fails, so this line
    // is still reached.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    if (enforced) {
        EXPECT_EQ(library.Open("Kept"), LevelDocument(1, 2));
    }
}

TEST(LevelLibrary, DuplicatesRenamesAndDeletesWithTheirVerdicts) {
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path());
    library.Save("One", LevelDocument(1, 2));
    library.SetVerdict("One", "{\"verdict\":\"finishable\"}");
    library.Duplicate("One", "Two");
    EXPECT_EQ(library.Verdict("Two"), library.Verdict("One"));
    // Unlike Save, which replaces a level of the same name, Duplicate refuses a name in use.
    EXPECT_THROW(library.Duplicate("One", "Two"), LevelLibraryError) << "the name is taken";
    library.Rename("Two", "Three");
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"One", "Three"}));
    // The verdict moves with the rename, so the old name must answer with none.
    EXPECT_TRUE(library.Verdict("Three"));
    EXPECT_FALSE(library.Verdict("Two"));
    library.Delete("One");
    EXPECT_EQ(library.Names(), std::vector<std::string>{"Three"});
    EXPECT_FALSE(library.Verdict("One"));
    EXPECT_THROW(library.Delete("One"), LevelLibraryError);
    EXPECT_EQ(library.FreeName("Three"), "Three (2)");
}

TEST(LevelLibrary, ABadPairOnDiskGivesTheReadersError) {
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path());
    library.Save("Broken", LevelDocument(1, 2));
    // Written past the library, because Save takes a document and could not produce this text.
    // Opening the stream truncates the file, so the bad grid stands beside settings that are still
    // good.
    std::ofstream(library.ContentPath("Broken"), std::ios::binary) << "0;zz\r\n";
    try {
        library.Open("Broken");
        ADD_FAILURE() << "opened a bad pair";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what())
                      .find("LevelContent.txt, line 1, cell 2: 'zz' is not a number"),
                  std::string::npos)
            << error.what();
    }
}

// A missing file reads as an empty string, so a deleted target fails the comparison with "keep me"
// just as a changed one does.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A link planted where the verdict or its temporary goes (the old writer's "<name>.json.tmp")
// never carries the write to the file it points to: over a temporary the verdict is written,
// over the verdict itself it is refused.
TEST(LevelLibrary, AVerdictIsNeverWrittenThroughAPlantedLink) {
    for (const char* planted : {"One.json.tmp", "One.json"}) {
        SCOPED_TRACE(planted);
        Engine::TemporaryFolder folder;
        Engine::TemporaryFolder elsewhere;
        std::ofstream(elsewhere.Path() / "precious") << "keep me";
        LevelLibrary library(folder.Path() / "levels");
        library.Save("One", LevelDocument(1, 2));
        // Accepts a folder that already exists, so the link can be planted whether or not Save has
        // made it.
        fs::create_directories(folder.Path() / "levels" / ".verdicts");
        fs::create_symlink(elsewhere.Path() / "precious",
                           folder.Path() / "levels" / ".verdicts" / planted);
        // Both outcomes are accepted: the verdict is stored and reads back, or the call is refused
        // with an error that names the symbolic link. The check after the block holds for both.
        try {
            library.SetVerdict("One", "{\"verdict\":\"finishable\"}");
            EXPECT_EQ(library.Verdict("One"), "{\"verdict\":\"finishable\"}");
        } catch (const LevelLibraryError& error) {
            EXPECT_NE(std::string(error.what()).find("symbolic link"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(Read(elsewhere.Path() / "precious"), "keep me");
    }
}

// On a file system that cannot exchange two names in one step (FUSE, NFS and FAT answer
// EINVAL), a level is saved over itself again and again, whole.
TEST(LevelLibrary, ALevelIsSavedAgainWhereTheFileSystemCannotExchange) {
    Engine::TemporaryFolder folder;
    LevelLibrary library(folder.Path() / "levels");
    // Fails just the exchange step and lets the others proceed. The hook has to stay alive through
    // the saves below, which then must replace the level some other way.
    Engine::FileSteps::ScopedHook noExchange([](Engine::FileStep step) {
        return step == Engine::FileStep::Exchange ? Engine::StepAnswer::Fail(EINVAL)
                                                  : Engine::StepAnswer::Proceed();
    });
    LevelDocument level(2, 3);
    // The first round saves a new level, the next two replace it. Each round sets one more cell,
    // so a stale pair would not compare equal to the document.
    for (int column = 0; column < 3; ++column) {
        level.Set({1, column}, K::Land);
        library.Save("Mine", level);
        EXPECT_EQ(library.Open("Mine"), level);
    }
    // Lists the folder itself, so the check for leftovers does not depend on what the library's
    // Names reports.
    EXPECT_EQ(Engine::FileArea(folder.Path()).List("levels"), std::vector<std::string>{"Mine"});
}

}  // namespace
