#pragma once
// A fresh folder under the system's temporary folder, removed with its contents when this object
// goes. It is made by mkdtemp: a new name of random characters, created with mode 0700, never a
// folder or link that was there before. Only the process that made it removes it, so a forked
// child that ends never takes its parent's folder along.
//
// A program whose folders must not outlive a kill calls RemoveOnTermination() once: SIGTERM or
// SIGINT then removes every live folder of this process before the process ends as the signal
// would have ended it.
#include <sys/types.h>

#include <filesystem>

namespace Engine {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Installs the handlers of SIGTERM and SIGINT described above; safe to call more than once.
    static void RemoveOnTermination();
    // The most folders that live at once in a process and are removed on a signal.
    static constexpr int MAX_LIVE = 16;

private:
    std::filesystem::path _path;
    pid_t _owner;
    int _slot;
};

}  // namespace Engine
