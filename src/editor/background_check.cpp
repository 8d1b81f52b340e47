#include "editor/background_check.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <system_error>

#include "engine/process/child_process.h"

namespace Skipmoor::Editor {

namespace {

LevelVerdict Failed(const std::string& why) {
    LevelVerdict verdict;
    verdict.Error = why;
    return verdict;
}

}  // namespace

BackgroundCheck::~BackgroundCheck() { Cancel(); }

double BackgroundCheck::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
}

#ifdef __EMSCRIPTEN__

bool BackgroundCheck::Available() { return false; }
bool BackgroundCheck::Start(const CustomLevelFiles&, const Attempts::AttemptSetup&,
                            const Playtest::SearchSettings&, double) {
    return false;
}
std::optional<LevelVerdict> BackgroundCheck::Poll() { return std::nullopt; }
void BackgroundCheck::Cancel() {}
void BackgroundCheck::Reap() {}

#else

bool BackgroundCheck::Available() { return true; }

bool BackgroundCheck::Start(const CustomLevelFiles& level, const Attempts::AttemptSetup& setup,
                            const Playtest::SearchSettings& settings, double secondsLimit) {
    Cancel();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    pid_t child = -1;
    try {
        child = Engine::StartChild([&] {
            // A group of its own, so that stopping the check stops the copies its search makes.
            ::setpgid(0, 0);
            ::close(ends[0]);
            const std::string line = VerdictJson(CheckLevel(level, setup, settings, secondsLimit)) + "\n";
            size_t written = 0;
            while (written < line.size()) {
                const ssize_t n = ::write(ends[1], line.data() + written, line.size() - written);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                written += static_cast<size_t>(n);
            }
            return true;
        });
    } catch (const std::system_error&) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    ::setpgid(child, child);
    ::close(ends[1]);
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    _child = child;
    _pipe = ends[0];
    _received.clear();
    _started = std::chrono::steady_clock::now();
    _limit = secondsLimit;
    return true;
}

std::optional<LevelVerdict> BackgroundCheck::Poll() {
    if (!Running()) return std::nullopt;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(_pipe, buffer, sizeof buffer);
        if (n > 0) {
            _received.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (Elapsed() <= _limit) return std::nullopt;
            Cancel();
            return Failed("the bot found no answer within " +
                          std::to_string(static_cast<int>(_limit)) + " s");
        }
        break;  // the copy closed its end: it is done
    }
    Reap();
    try {
        return ParseVerdictJson(_received);
    } catch (const std::exception&) {
        return Failed("the bot stopped without an answer");
    }
}

void BackgroundCheck::Cancel() {
    if (!Running()) return;
    ::kill(-_child, SIGKILL);
    Reap();
}

void BackgroundCheck::Reap() {
    try {
        Engine::ChildSucceeded(_child);
    } catch (const std::system_error&) {
        // Already reaped: nothing is left to wait for.
    }
    ::close(_pipe);
    _pipe = -1;
    _child = -1;
}

#endif

}  // namespace Skipmoor::Editor
