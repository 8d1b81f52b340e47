#include "engine/process/child_process.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Engine {

pid_t StartChild(const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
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

void* MapSharedMemory(size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    return memory;
}

void UnmapSharedMemory(void* memory, size_t bytes) { munmap(memory, bytes); }

}  // namespace Engine
