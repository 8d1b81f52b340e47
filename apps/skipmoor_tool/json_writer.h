#pragma once
// A JSON text written piece by piece: the commands print their results through it.
#include <cstdio>
#include <string>
#include <string_view>

namespace SkipmoorTool {

class JsonWriter {
public:
    // Nine significant digits read back to the same 32-bit float.
    JsonWriter& Number(float value) { return Format("%.9g", static_cast<double>(value)); }
    JsonWriter& Int(long long value) { return Format("%lld", value); }
    JsonWriter& Raw(std::string_view text) {
        _text += text;
        return *this;
    }
    // A quoted string with the characters JSON requires escaped.
    JsonWriter& String(std::string_view text) {
        _text += '"';
        for (char c : text) {
            if (c == '"' || c == '\\') {
                _text += '\\';
                _text += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                Format("\\u%04x", static_cast<unsigned>(c));
            } else {
                _text += c;
            }
        }
        _text += '"';
        return *this;
    }
    // A key and its colon, preceded by a comma unless it is the first of its object.
    JsonWriter& Key(std::string_view key, bool first = false) {
        if (!first) _text += ',';
        String(key);
        _text += ':';
        return *this;
    }
    const std::string& Text() const { return _text; }

private:
    template <class... Args>
    JsonWriter& Format(const char* format, Args... args) {
        char buffer[32];
        int length = std::snprintf(buffer, sizeof buffer, format, args...);
        _text.append(buffer, static_cast<size_t>(length));
        return *this;
    }

    std::string _text;
};

}  // namespace SkipmoorTool
