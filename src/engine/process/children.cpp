#include "engine/process/children.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <system_error>
#include <vector>

#include "engine/process/child_process.h"

namespace Engine {

namespace {

struct Child {
    size_t Index;  // in the list of numbers
    int32_t Number;
    pid_t Pid;
    int Pipe;
    std::string Text;
};

[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// False when the pipe took only part of the text.
bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

Child Spawn(size_t index, int32_t number, const std::function<std::string(int32_t)>& work) {
    int fds[2];
    if (pipe(fds) != 0) Fail("pipe");
    const pid_t pid = StartChild([&] {
        close(fds[0]);
        return WriteAll(fds[1], work(number));
    });
    close(fds[1]);
    return {index, number, pid, fds[0], {}};
}

// Reads what the child has written; true once it has closed its end and exited.
bool Drain(Child& child, std::optional<std::string>& result) {
    char buffer[4096];
    ssize_t n = read(child.Pipe, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return false;
    if (n > 0) {
        child.Text.append(buffer, static_cast<size_t>(n));
        return false;
    }
    close(child.Pipe);
    const bool ok = ChildSucceeded(child.Pid);
    result = ok ? std::optional<std::string>(std::move(child.Text)) : std::nullopt;
    return true;
}

}  // namespace

void RunInChildren(size_t count, const std::function<int32_t(size_t)>& numberAt, int jobs,
                   const std::function<std::string(int32_t)>& work,
                   const std::function<void(int32_t, const std::optional<std::string>&)>& done) {
    std::vector<Child> running;
    // Answers that came before an earlier one; a few per job at most.
    std::map<size_t, std::pair<int32_t, std::optional<std::string>>> finished;
    const size_t ahead = static_cast<size_t>(jobs) * 4;
    size_t next = 0;
    size_t reported = 0;
    while (reported < count) {
        while (next < count && static_cast<int>(running.size()) < jobs && next < reported + ahead) {
            running.push_back(Spawn(next, numberAt(next), work));
            ++next;
        }
        std::vector<pollfd> fds;
        fds.reserve(running.size());
        for (const Child& child : running) fds.push_back({child.Pipe, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) Fail("poll");
        for (size_t i = running.size(); i-- > 0;) {
            if (fds[i].revents == 0) continue;
            std::optional<std::string> result;
            if (!Drain(running[i], result)) continue;
            finished[running[i].Index] = {running[i].Number, std::move(result)};
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
        while (finished.contains(reported)) {
            auto entry = finished.extract(reported);
            done(entry.mapped().first, entry.mapped().second);
            ++reported;
        }
    }
}

void RunInChildren(std::span<const int32_t> numbers, int jobs,
                   const std::function<std::string(int32_t)>& work,
                   const std::function<void(int32_t, const std::optional<std::string>&)>& done) {
    RunInChildren(
        numbers.size(), [&](size_t i) { return numbers[i]; }, jobs, work, done);
}

}  // namespace Engine
