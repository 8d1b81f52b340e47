/*
 * Measures what shown frames cost the process by keeping the clock and CPU readings of the first
 * and the latest frame. FrameShown() takes the readings, and Summary() spreads their differences
 * over the frames after the first.
 */
#include "engine/graphics/frame_statistics.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Engine {
namespace {

double Seconds(const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; }

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace

bool FrameStatistics::FrameShown() {
    _lastCpuSeconds = CpuSeconds();
    // The system clock counts from the unix epoch, which FirstFrameLine() needs for its time.
    _lastWallSeconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (_shown++ > 0) return false;
    _firstCpuSeconds = _lastCpuSeconds;
    _firstWallSeconds = _lastWallSeconds;
    return true;
}

std::string FrameStatistics::Summary() const {
    if (_shown < 2) return "";
    // With 301 frames shown, 5 s between first and last and 1.5 s of CPU time, 300 count: 60.0 a
    // second at 5.00 ms each.
    const int64_t after = _shown - 1;
    char text[200];
    std::snprintf(text, sizeof text,
                  "Frames shown: %lld at %.1f a second; CPU per frame shown: %.2f ms; peak RSS: "
                  "%.1f MiB",
                  static_cast<long long>(after),
                  after / std::max(_lastWallSeconds - _firstWallSeconds, 1e-9),
                  (_lastCpuSeconds - _firstCpuSeconds) * 1000.0 / after, PeakResidentMiB());
    return text;
}

std::string FrameStatistics::FirstFrameLine() const {
    char text[80];
    std::snprintf(text, sizeof text, "First frame shown at unix time %.6f", _firstWallSeconds);
    return text;
}

}  // namespace Engine
