#include "engine/util/temporary_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

using Engine::TemporaryFolder;

TEST(TemporaryFolderTest, IsNewPrivateAndGoesWithItsContents) {
    std::filesystem::path kept;
    {
        TemporaryFolder a;
        TemporaryFolder b;
        EXPECT_NE(a.Path(), b.Path());
        struct stat status {};
        ASSERT_EQ(::lstat(a.Path().c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        std::filesystem::create_directories(a.Path() / "inner");
        std::ofstream(a.Path() / "inner" / "settings") << "x";
        kept = a.Path();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

// A process killed by SIGTERM or SIGINT leaves none of its folders behind and still ends by that
// signal; a forked child that ends never removes its parent's folder.
TEST(TemporaryFolderTest, ATerminatedProcessLeavesNoFolderBehind) {
    for (int signal : {SIGTERM, SIGINT}) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t pid = ::fork();
        if (pid == 0) {
            TemporaryFolder::RemoveOnTermination();
            TemporaryFolder folder;
            std::filesystem::create_directories(folder.Path() / "deep" / "er");
            std::ofstream(folder.Path() / "deep" / "er" / "file") << "x";
            std::ofstream(folder.Path() / "settings") << "x";
            // A child of the child whose copy of the folder goes must not take it along.
            pid_t grandchild = ::fork();
            if (grandchild == 0) {
                folder.~TemporaryFolder();
                ::_exit(0);
            }
            ::waitpid(grandchild, nullptr, 0);
            std::string path = folder.Path().string() + "\n";
            (void)!::write(pipeEnds[1], path.data(), path.size());
            for (;;) ::pause();
        }
        ::close(pipeEnds[1]);
        std::string path;
        char c = 0;
        while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n') path += c;
        ::close(pipeEnds[0]);
        ASSERT_FALSE(path.empty());
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(path) / "settings"));
        ::kill(pid, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }
}

}  // namespace
