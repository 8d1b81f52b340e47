/*
 * Builds one kind of file system entry at a time in a temporary folder and checks whether it may
 * be read, or replaced by a new file. Both functions report a refusal through a reason text, which
 * is matched by a fragment so that the wording around it can vary. The entries include ones where
 * a careless open would do harm: a FIFO can block its reader and /dev/zero never ends.
 */
#include "engine/util/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/util/temporary_folder.h"

using Engine::FileLinks;
using Engine::FileRead;

namespace {

// Binary mode keeps the bytes exactly as given, so the sizes in the limit cases hold.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(RegularFileTest, ReadsOnlyRegularFilesWithinTheirLimits) {
    using Outcome = FileRead::Outcome;
    struct Case {
        const char* Name;
        std::function<void(const std::filesystem::path&)> Make;
        // Holds the largest size allowed, then how links are treated, then how many leading bytes
        // to read. With {64, FileLinks::Refuse, 4} a 12-byte file yields its first 4 bytes; with
        // {16} alone links are refused.
        Engine::FileLimits Limits;
        Outcome Expected;
        const char* Bytes;   // when read
        const char* Reason;  // when refused
    };
    const Case cases[] = {
        {"regular", [](const auto& p) { Write(p, "hello"); }, {16}, Outcome::Read, "hello", ""},
        {"missing", [](const auto&) {}, {16}, Outcome::Missing, "", ""},
        {"empty", [](const auto& p) { Write(p, ""); }, {16}, Outcome::Read, "", ""},
        {"at the size limit",
         [](const auto& p) { Write(p, "12345"); },
         {5},
         Outcome::Read,
         "12345",
         ""},
        {"over the size limit",
         [](const auto& p) { Write(p, "123456"); },
         {5},
         Outcome::Refused,
         "",
         "6 bytes, more than the 5 allowed"},
        {"its head only",
         [](const auto& p) { Write(p, "RIFF....WAVE"); },
         {64, FileLinks::Refuse, 4},
         Outcome::Read,
         "RIFF",
         ""},
        {"FIFO",
         [](const auto& p) { ::mkfifo(p.c_str(), 0600); },
         {16},
         Outcome::Refused,
         "",
         "a FIFO, not a regular file"},
        {"folder",
         [](const auto& p) { std::filesystem::create_directory(p); },
         {16},
         Outcome::Refused,
         "",
         "a folder"},
        {"link, not followed",
         [](const auto& p) {
             // The target is an ordinary 1-byte file, well within the limit, so only the link
             // itself can cause the refusal.
             Write(p.string() + ".target", "x");
             std::filesystem::create_symlink(p.string() + ".target", p);
         },
         {16},
         Outcome::Refused,
         "",
         "symbolic link"},
        {"link followed",
         [](const auto& p) {
             // Same layout as the refused link; only the Follow setting differs, and the target's
             // byte is returned.
             Write(p.string() + ".target", "x");
             std::filesystem::create_symlink(p.string() + ".target", p);
         },
         {16, FileLinks::Follow},
         Outcome::Read,
         "x",
         ""},
        {"link followed to /dev/zero",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         {16, FileLinks::Follow},
         Outcome::Refused,
         "",
         "a character device"},
    };
    for (const Case& c : cases) {
        // A new folder for each case leaves the path free, so Make decides alone what stands
        // there. The missing case creates nothing.
        Engine::TemporaryFolder folder;
        auto file = folder.Path() / "file";
        c.Make(file);
        FileRead read = Engine::ReadRegularFile(file, c.Limits);
        EXPECT_EQ(read.Result, c.Expected) << c.Name << ": " << read.Reason;
        EXPECT_EQ(read.Bytes, c.Bytes) << c.Name;
        EXPECT_NE(read.Reason.find(c.Reason), std::string::npos) << c.Name << ": " << read.Reason;
    }
}

TEST(RegularFileTest, OnlyMissingOrRegularFilesInAnExistingFolderAreReplaceable) {
    Engine::TemporaryFolder folder;
    Write(folder.Path() / "plain", "x");
    // The link points to a file that is replaceable under its own name, so its refusal shows that
    // the link itself is examined and not its target.
    std::filesystem::create_symlink(folder.Path() / "plain", folder.Path() / "link");
    struct Case {
        std::filesystem::path File;
        bool Replaceable;
        const char* Reason;
    };
    // A name that doesn't exist yet is accepted when its folder does: new.png passes directly in
    // the folder but fails below "missing".
    const Case cases[] = {
        {folder.Path() / "plain", true, ""},
        {folder.Path() / "new.png", true, ""},
        {folder.Path() / "link", false, "a symbolic link"},
        {"/dev/full", false, "a character device"},
        {folder.Path(), false, "a folder"},
        {folder.Path() / "missing" / "new.png", false, "does not exist"},
    };
    for (const Case& c : cases) {
        // Filled in by the call as an output argument, and declared inside the loop so that no
        // text carries over from the case before.
        std::string reason;
        EXPECT_EQ(Engine::IsReplaceableFile(c.File, reason), c.Replaceable) << c.File;
        EXPECT_NE(reason.find(c.Reason), std::string::npos) << c.File << ": " << reason;
    }
}

}  // namespace
