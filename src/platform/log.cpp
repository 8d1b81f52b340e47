/*
 * Copies each log line into every live LogCapture and then, unless quiet, prints it to stderr;
 * captures join a shared list when constructed and leave it when destroyed.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

std::vector<LogCapture*>& Captures() {
    // Built on first use, so a log call during static initialization finds it ready.
    static std::vector<LogCapture*> captures;
    return captures;
}

bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    for (LogCapture* capture : Captures()) capture->_lines.push_back({level, std::string(text)});
    if (Quiet()) return;
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "[error] " : "",
                 static_cast<int>(text.size()), text.data());
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() { std::erase(Captures(), this); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    // Counts lines, not occurrences: a line holding the text twice counts once, and an empty text
    // matches every line.
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.Text.find(text) != std::string::npos;
    }));
}

int LogCapture::ErrorCount() const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [](const LogLine& line) {
        return line.Level == LogLevel::Error;
    }));
}

}  // namespace Engine
