/*
 * Builds JSON by appending to a single string, one value or key at a time. Before its own text, a
 * value or key goes through Separate, which works out the comma, line end or space due from the
 * innermost Level and the two pending flags. Open pushes a Level for the new container and Close
 * pops it, so begin and end calls must pair up. Keys and strings share one quoting routine that
 * also replaces malformed UTF-8.
 */
#include "engine/json/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>

namespace Engine {

namespace {

// The length of the well-formed UTF-8 sequence that starts at text[at], or 0 when none does.
size_t Utf8Length(std::string_view text, size_t at) {
    // Plain char may be signed; the range checks below need values from 0 to 255.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start overlong forms, so
    // these leads end in the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = Utf8Length(text, i);
        // Only one byte is skipped, so the rest is examined afresh: the bytes E2 82 41 become two
        // replacement characters and then "A".
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    out += '"';
}

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    AppendQuoted(_text, key);
    _text += _layout.Newline.empty() ? ":" : ": ";
    // Makes the value's own Separate write nothing, so that it follows the colon directly.
    _afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    Separate();
    AppendQuoted(_text, text);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    _text += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
    Separate();
    char digits[24];
    // to_chars writes no terminating zero, so written.ptr marks the end; the longest int64_t takes
    // 20 characters.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    _text.append(digits, written.ptr);
    return *this;
}

JsonWriter& JsonWriter::Number(double value, JsonNumberFormat format) {
    // Tested before Separate, because Null calls it itself and a second call would add a stray
    // comma.
    if (!std::isfinite(value)) return Null();
    Separate();
    // As "%.*f" or "%.*g" would in the C locale, whatever locale the program runs in. (The
    // browser build's library has no std::to_chars for floating point.)
    thread_local std::ostringstream stream = [] {
        std::ostringstream classic;
        classic.imbue(std::locale::classic());
        return classic;
    }();
    // The stream is kept between calls on a thread, so the old text is cleared here and the style
    // and precision are set anew each time.
    stream.str({});
    if (format.Kind == JsonNumberFormat::Style::Decimals) {
        stream << std::fixed;
    } else {
        stream << std::defaultfloat;
    }
    stream << std::setprecision(std::clamp(format.Digits, 0, 17)) << value;
    _text += stream.str();
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    _text += "null";
    return *this;
}

JsonWriter& JsonWriter::LineBreak() {
    _lineBreak = true;
    return *this;
}

JsonWriter& JsonWriter::Open(char opener) {
    Separate();
    _text += opener;
    const bool lines = !_layout.Newline.empty();
    // The new depth is the count of open levels plus one. With LineDepth 1 the outermost container
    // (0 + 1) gets lines, and one inside it (1 + 1) is folded.
    _levels.push_back({true, lines && static_cast<int>(_levels.size()) + 1 > _layout.LineDepth});
    return *this;
}

JsonWriter& JsonWriter::Close(char closer) {
    const Level level = _levels.back();
    // Popped before NewLine so that the closer is indented like the line its container began on.
    _levels.pop_back();
    if (!level.Empty) {
        if (level.Folded) {
            _text += ' ';
        } else if (!_layout.Newline.empty()) {
            NewLine(_levels.size());
        }
    }
    _text += closer;
    // A break asked for after the last value is dropped here instead of moving on to the parent's
    // next value.
    _lineBreak = false;
    return *this;
}

void JsonWriter::Separate() {
    if (_afterKey || _levels.empty()) {
        _afterKey = false;
        return;
    }
    Level& level = _levels.back();
    if (!level.Empty) _text += ',';
    // In {"a":1,"b":2} the first key finds the level empty and clears this, the value 1 returns
    // early above, and the second key gets the comma.
    level.Empty = false;
    if (level.Folded) {
        _text += ' ';
    } else if (!_layout.Newline.empty()) {
        NewLine(_levels.size());
    } else if (_lineBreak) {
        _text += '\n';
    }
    _lineBreak = false;
}

void JsonWriter::NewLine(size_t depth) {
    _text += _layout.Newline;
    _text.append(depth * static_cast<size_t>(_layout.Indent), ' ');
}

}  // namespace Engine
