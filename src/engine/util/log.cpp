/*
 * Hands each log line to every live LogCapture and then, unless silenced, to stderr. Captures
 * enter a shared list when constructed and leave it when destroyed, so they still receive lines
 * while stderr is quiet. Write does not escape anything; a caller with outside text passes it
 * through PrintableText first.
 */
#include "engine/util/log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

// Being local to the function, the list is built on first use, even by a capture or log line
// during static initialisation.
std::vector<LogCapture*>& Captures() {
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
    // A string_view need not end in a zero byte, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "[error] " : "",
                 static_cast<int>(text.size()), text.data());
}

// The limit counts input bytes, not output: one byte can become four characters, as 0xC3 becomes
// "\xc3".
std::string PrintableText(std::string_view text, size_t limit) {
    std::string shown;
    for (char c : text.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') shown += "\\r";
        else if (c == '\n') shown += "\\n";
        else if (c == '\t') shown += "\\t";
        else if (byte < 0x20 || byte >= 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else shown += c;
    }
    if (text.size() > limit) shown += "...";
    return shown;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::SetQuiet(bool quiet) { Quiet() = quiet; }

LogCapture::LogCapture() { Captures().push_back(this); }
// Removal is by value, so captures may end in any order.
LogCapture::~LogCapture() { std::erase(Captures(), this); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, so a line that holds the text twice counts once.
int LogCapture::Count(std::string_view text) const {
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
