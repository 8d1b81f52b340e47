/*
 * Forks one child per level and gathers the text each writes to its pipe, using a single poll loop
 * in the parent. Spawn starts a child, Drain takes a chunk when its pipe is ready and reaps the
 * child at the end, and RunLevelsInChildren holds results back until every earlier level has been
 * reported. New children start as places fall free.
 */
#include "parallel_levels.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <system_error>
#include <vector>

namespace SkipmoorTool {

namespace {

struct Child {
    int32_t Level;
    pid_t Pid;
    int Pipe;
    std::string Text;
};

// Reads errno, so it must be called straight after the failed call, before anything else can
// change it.
[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    // A pipe may take only part of a long text, so each round goes on from what has been written.
    while (written < text.size()) {
        ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<size_t>(n);
    }
}

Child Spawn(int32_t level, const std::function<std::string(int32_t)>& work) {
    int fds[2];
    if (pipe(fds) != 0) Fail("pipe");
    std::fflush(nullptr);  // nothing buffered may be written twice
    const pid_t pid = fork();
    if (pid < 0) Fail("fork");
    if (pid == 0) {
        close(fds[0]);
        int code = 1;
        try {
            WriteAll(fds[1], work(level));
            code = 0;
        } catch (...) {}
        // Leaves without running the exit handlers and static destructors copied from the parent,
        // which are the parent's to run.
        _exit(code);
    }
    // A read reports the end only once every write end is closed; with this copy open, Drain would
    // never see the child finish.
    close(fds[1]);
    return {level, pid, fds[0], {}};
}

// Reads what the child has written; true once it has closed its end and exited.
bool Drain(Child& child, std::optional<std::string>& result) {
    char buffer[4096];
    // One read per call, made when poll has reported the pipe, so a slow child does not hold up
    // the others.
    ssize_t n = read(child.Pipe, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return false;
    if (n > 0) {
        child.Text.append(buffer, static_cast<size_t>(n));
        return false;
    }
    close(child.Pipe);
    int status = 0;
    while (waitpid(child.Pid, &status, 0) < 0 && errno == EINTR) {}
    // A child killed by a signal fails the first test and one that threw fails the second; text it
    // had already sent is dropped.
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    result = ok ? std::optional<std::string>(std::move(child.Text)) : std::nullopt;
    return true;
}

}  // namespace

void RunLevelsInChildren(
    int32_t from, int32_t to, int jobs, const std::function<std::string(int32_t)>& work,
    const std::function<void(int32_t, const std::optional<std::string>&)>& done) {
    std::vector<Child> running;
    std::map<int32_t, std::optional<std::string>> finished;
    // Both counters are 64-bit so they can step past `to` even when it is INT32_MAX.
    int64_t next = from;
    int64_t reported = from;
    while (reported <= to) {
        // `jobs` must be at least 1, or no child starts and the poll below waits forever.
        while (next <= to && static_cast<int>(running.size()) < jobs) {
            running.push_back(Spawn(static_cast<int32_t>(next++), work));
        }
        std::vector<pollfd> fds;
        for (const Child& child : running) fds.push_back({child.Pipe, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) Fail("poll");
        // Goes backwards because erasing an entry shifts only those after it, which are already
        // handled, so fds[i] still belongs to running[i].
        for (size_t i = running.size(); i-- > 0;) {
            // Any event counts, not just POLLIN: poll also reports a hang-up, which may be the
            // only sign of a child that closed its pipe.
            if (fds[i].revents == 0) continue;
            std::optional<std::string> result;
            if (!Drain(running[i], result)) continue;
            finished[running[i].Level] = std::move(result);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // If levels 2 and 3 finish before 1, they wait in the map; when 1 arrives, all three are
        // reported in this one loop.
        while (finished.contains(static_cast<int32_t>(reported))) {
            auto entry = finished.extract(static_cast<int32_t>(reported));
            done(entry.key(), entry.mapped());
            ++reported;
        }
    }
}

}  // namespace SkipmoorTool
