/*
 * Keeps one terminal row up to date with the count done, the time elapsed and an estimate of the
 * time left. Step goes through Show, which stores the count before anything else, so it stays
 * right even where nothing is drawn. Whether the stream is a terminal is asked once, in the
 * constructor.
 */
#include "progress_line.h"

#include <unistd.h>

#include <cmath>

namespace SkipmoorTool {

namespace {

// h:mm:ss, or m:ss under an hour.
std::string Clock(double seconds) {
    // Rounded before it is split, so 59.6 seconds reads 1:00 and not 0:60.
    const long long whole = std::llround(std::max(0.0, seconds));
    char text[32];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    }
    return text;
}

// "label: done of total, elapsed, about left".
std::string Text(const std::string& label, size_t done, size_t total, double elapsed) {
    std::string text = label + ": " + std::to_string(done) + " of " + std::to_string(total) + ", " +
                       Clock(elapsed) + " elapsed";
    // Past this point done is neither zero, which would divide by zero, nor above total, which
    // would wrap the unsigned difference.
    if (done == 0 || done >= total) return text;
    // Assumes the average pace so far holds: 120 of 10000 after 125 seconds leaves 125 / 120 *
    // 9880, about 10292 seconds, shown as 2:51:32.
    const double left = elapsed / static_cast<double>(done) * static_cast<double>(total - done);
    return text + ", about " + Clock(left) + " left";
}

}  // namespace

ProgressLine::ProgressLine(std::FILE* stream, std::string label, size_t total)
    : _stream(stream), _label(std::move(label)), _total(total), _shown(isatty(fileno(stream))) {}

ProgressLine::~ProgressLine() {
    // Show leaves the cursor on its row; the newline lets later output start on a fresh one.
    if (_shown && _done > 0) std::fputc('\n', _stream);
}

void ProgressLine::Step() { Show(_done + 1); }

void ProgressLine::Show(size_t done) {
    _done = done;
    if (!_shown) return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    // The padding wipes what a longer earlier line left on the terminal.
    std::fprintf(_stream, "\r%-70s", Text(_label, _done, _total, elapsed).c_str());
    std::fflush(_stream);
}

}  // namespace SkipmoorTool
