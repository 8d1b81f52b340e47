#include "engine/process/children.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/process/child_process.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;
using Results = std::map<size_t, std::pair<int32_t, std::optional<std::string>>>;

struct Child {
    size_t Index;  // in the list of numbers
    int32_t Number;
    pid_t Pid;
    int Pipe;
    std::optional<Clock::time_point> Deadline;
    std::string Text;
};

// A copy writes the length of its answer first, so that one that ends before the whole answer is
// written (an exit from inside work) is told from one that had nothing to say.
using Length = uint64_t;

[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// False when the pipe took only part of the text.
bool WriteAll(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAnswer(int fd, const std::string& answer) {
    const Length length = answer.size();
    char header[sizeof length];
    std::memcpy(header, &length, sizeof length);
    return WriteAll(fd, {header, sizeof header}) && WriteAll(fd, answer);
}

// The answer in what a copy wrote; absent unless all of it came.
std::optional<std::string> AnswerIn(std::string text) {
    Length length = 0;
    if (text.size() < sizeof length) return std::nullopt;
    std::memcpy(&length, text.data(), sizeof length);
    if (length != text.size() - sizeof length) return std::nullopt;
    text.erase(0, sizeof length);
    return text;
}

Child Spawn(size_t index, int32_t number, const std::function<std::string(int32_t)>& work,
            ChildTimeLimit timeLimit) {
    int fds[2];
    if (pipe(fds) != 0) Fail("pipe");
    const pid_t pid = StartChild([&] {
        close(fds[0]);
        return WriteAnswer(fds[1], work(number));
    });
    close(fds[1]);
    std::optional<Clock::time_point> deadline;
    if (timeLimit) deadline = Clock::now() + *timeLimit;
    return {index, number, pid, fds[0], deadline, {}};
}

// Waits for the child, killed first when it ran out of time, and keeps its answer.
void Finish(Child& child, bool killed, Results& finished) {
    close(child.Pipe);
    if (killed) kill(child.Pid, SIGKILL);
    const bool ok = ChildSucceeded(child.Pid) && !killed;
    finished[child.Index] = {child.Number,
                             ok ? AnswerIn(std::move(child.Text)) : std::optional<std::string>()};
}

// Reads what the child has written; true once it has closed its end.
bool Drain(Child& child) {
    char buffer[4096];
    ssize_t n = read(child.Pipe, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return false;
    if (n <= 0) return true;
    child.Text.append(buffer, static_cast<size_t>(n));
    return false;
}

// Milliseconds until the first deadline of a running child, or -1 (none).
int PollTimeout(const std::vector<Child>& running) {
    std::optional<Clock::time_point> first;
    for (const Child& child : running) {
        if (child.Deadline && (!first || *child.Deadline < *first)) first = child.Deadline;
    }
    if (!first) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*first - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
}

// Waits until a child has written, ended or run out of time, and moves the ended ones to finished.
void Collect(std::vector<Child>& running, Results& finished) {
    std::vector<pollfd> fds;
    fds.reserve(running.size());
    for (const Child& child : running) fds.push_back({child.Pipe, POLLIN, 0});
    if (poll(fds.data(), fds.size(), PollTimeout(running)) < 0 && errno != EINTR) Fail("poll");
    const Clock::time_point now = Clock::now();
    for (size_t i = running.size(); i-- > 0;) {
        Child& child = running[i];
        const bool ended = fds[i].revents != 0 && Drain(child);
        const bool late = !ended && child.Deadline && now >= *child.Deadline;
        if (!ended && !late) continue;
        Finish(child, late, finished);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void RunInChildren(size_t count, const std::function<int32_t(size_t)>& numberAt, int jobs,
                   const std::function<std::string(int32_t)>& work,
                   const std::function<void(int32_t, const std::optional<std::string>&)>& done,
                   ChildTimeLimit timeLimit) {
    std::vector<Child> running;
    // Answers that came before an earlier one; a few per job at most.
    Results finished;
    const size_t ahead = static_cast<size_t>(jobs) * 4;
    size_t next = 0;
    size_t reported = 0;
    while (reported < count) {
        while (next < count && static_cast<int>(running.size()) < jobs && next < reported + ahead) {
            running.push_back(Spawn(next, numberAt(next), work, timeLimit));
            ++next;
        }
        Collect(running, finished);
        while (finished.contains(reported)) {
            auto entry = finished.extract(reported);
            done(entry.mapped().first, entry.mapped().second);
            ++reported;
        }
    }
}

void RunInChildren(std::span<const int32_t> numbers, int jobs,
                   const std::function<std::string(int32_t)>& work,
                   const std::function<void(int32_t, const std::optional<std::string>&)>& done,
                   ChildTimeLimit timeLimit) {
    RunInChildren(
        numbers.size(), [&](size_t i) { return numbers[i]; }, jobs, work, done, timeLimit);
}

}  // namespace Engine
