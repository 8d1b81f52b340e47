/*
 * Runs the asset generator as a separate process and judges it by its exit status, its printed
 * text and the files it leaves. The main test runs it twice into one temporary folder: the first
 * run is compared with the built assets, the second must find nothing to write. The order matters,
 * as the second run relies on the first one's output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "asset_files.h"

using namespace AssetTest;

namespace {

// The process id keeps test processes running at the same time out of each other's folders.
std::filesystem::path FreshFolder(const std::string& name) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("skipmoor_assetgen_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs the generator into `folder` and returns what it printed.
std::string Generate(const std::filesystem::path& folder) {
    const std::filesystem::path log = folder / "run.log";
    // The quotes keep paths with spaces whole in the shell. The log lies beside "out", not in it,
    // so the walk over the output never meets it.
    const std::string command = std::string("'") + SKIPMOOR_ASSETGEN + "' '" +
                                (folder / "out").string() + "' > '" + log.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(log);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Generator, RunningAgainGivesTheSameBytesAndRewritesNothing) {
    const std::filesystem::path folder = FreshFolder("again");
    Generate(folder);
    const std::filesystem::path out = folder / "out";
    // Every file of a fresh run matches the build's copy byte for byte.
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), out);
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(AssetDir() / relative)) << relative;
        ++compared;
    }
    // Without a minimum, a run that wrote almost nothing would pass the loop above.
    EXPECT_GT(compared, 90);
    const auto stamp = std::filesystem::last_write_time(out / "manifest.txt");
    const std::string second = Generate(folder);
    // The leading space keeps a count such as "10 files written" from matching.
    EXPECT_NE(second.find(" 0 files written"), std::string::npos) << second;
    EXPECT_EQ(std::filesystem::last_write_time(out / "manifest.txt"), stamp);
    std::filesystem::remove_all(folder);
}

TEST(Generator, RefusesAMissingOutputArgument) {
    const std::string command = std::string("'") + SKIPMOOR_ASSETGEN + "' > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}
