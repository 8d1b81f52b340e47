#pragma once
// Diagnostic log: information and error lines as plain text on stderr. Tests capture them.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel Level;
    std::string Text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // Silences stderr (for tools that print data on stdout and want a quiet stderr).
    static void SetQuiet(bool quiet);

private:
    static void Write(LogLevel level, std::string_view text);
};

// Outside text (a file's bytes) made fit for one log line: carriage return, line feed and tab as
// \r, \n and \t, other bytes outside printable ASCII as \xNN, and cut after `limit` bytes of the
// text with "..." to show it.
std::string PrintableText(std::string_view text, size_t limit);

// Collects every line written while it lives; captures nest, the innermost sees all lines too.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int ErrorCount() const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
};

}  // namespace Engine
