/*
 * Starts the opener as a child process and collects its exit without blocking. Launch spawns it
 * and records the pid with the address; BeginFrame polls each record and drops those that have
 * ended. True from Launch therefore means only that the process started, and a later failure shows
 * up in the log alone.
 */
#include "engine/system/desktop_uri_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/util/log.h"

extern char** environ;

namespace Engine {
namespace {

std::string ExitText(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace

bool DesktopUriOpener::Launch(const std::string& uri, std::string& error) {
    std::string address = DesktopAddress(uri);
    char* argv[] = {_program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, hence strerror(failed) and not errno.
    int failed = posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        error = "cannot start " + _program + ": " + std::strerror(failed);
        return false;
    }
    _running.push_back({pid, std::move(address)});
    return true;
}

void DesktopUriOpener::BeginFrame() {
    std::erase_if(_running, [this](const Running& running) {
        int status = 0;
        // With WNOHANG, 0 means still running, so the record stays; after an error it is dropped
        // and reported just once.
        pid_t done = waitpid(running.Pid, &status, WNOHANG);
        if (done == 0) return false;
        if (done < 0) {
            Log::Error("Lost track of " + _program + " for '" + running.Address +
                       "': " + std::strerror(errno));
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Error("The system could not open '" + running.Address + "' (" + _program + ", " +
                       ExitText(status) + ")");
        }
        return true;
    });
}

}  // namespace Engine
