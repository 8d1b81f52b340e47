#include "engine/process/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

namespace Engine {

pid_t StartChild(const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        // The parent may have gone before the signal was asked for.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(1);
        bool success = false;
        try {
            success = work();
        } catch (...) {
            success = false;
        }
        // No destructor and no buffered output of the original may run twice.
        _exit(success ? 0 : 1);
    }
    return child;
}

bool ChildSucceeded(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Engine
