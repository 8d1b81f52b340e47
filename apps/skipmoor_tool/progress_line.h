#pragma once
// A progress line on a terminal, rewritten in place: "playtest: 120 of 10000 levels, 2:05
// elapsed, about 1:42:10 left". Nothing is written when the stream is not a terminal, so logs and
// pipes keep only the command's real output.
#include <chrono>
#include <cstdio>
#include <string>

namespace SkipmoorTool {

class ProgressLine {
public:
    ProgressLine(std::FILE* stream, std::string label, size_t total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // One more piece done; redraws the line.
    void Step();
    // So many pieces done in all; redraws the line.
    void Show(size_t done);

private:
    std::FILE* _stream;
    std::string _label;
    size_t _total;
    size_t _done = 0;
    bool _shown;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
};

}  // namespace SkipmoorTool
