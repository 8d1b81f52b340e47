#pragma once
// What showing frames costs the process, for the window benchmark and anyone reading the log:
// the wall-clock time of the first frame shown, then the frames shown after it with the CPU time
// (all threads) they took and the peak resident memory.
#include <cstdint>
#include <string>

namespace Engine {

class FrameStatistics {
public:
    // Called right after a frame is shown; returns true for the first one.
    bool FrameShown();
    // "Frames shown: N at F a second; CPU per frame shown: X ms; peak RSS: Y MiB", counted after
    // the first frame (its loading is the first frame's figure); empty before a second frame.
    std::string Summary() const;
    // The first frame's wall-clock time, "First frame shown at unix time S.ssssss".
    std::string FirstFrameLine() const;

    int64_t Shown() const { return _shown; }

private:
    int64_t _shown = 0;
    double _firstWallSeconds = 0.0;
    double _lastWallSeconds = 0.0;
    double _firstCpuSeconds = 0.0;
    double _lastCpuSeconds = 0.0;
};

}  // namespace Engine
