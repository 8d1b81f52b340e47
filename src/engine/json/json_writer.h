#pragma once
// JSON text written value by value, and records written from the same field list that FromJson
// (json.h) fills them by, so that a field renamed in the list is renamed in both:
//
//   struct Goal { int32_t Type = 0; float Share = 0;
//       template <class F> void Fields(F& f) { f("Type", Type); f("Share", Share, JsonDecimals(2));
//       } };
//   ToJson(Goal{202, 0.5f})                       // {"Type":202,"Share":0.50}
//
//   JsonWriter json;
//   json.BeginObject().Field("level", 7).Key("pieces").BeginArray();
//   json.LineBreak().Value(piece) ...;
//   json.EndArray().EndObject().Text();
//
// Commas and, in a layout of lines, line ends and indents come by themselves. Strings are
// escaped as JSON requires (control characters as \u00XX); bytes that are not UTF-8 become
// U+FFFD, so the text always reads back. A number that is not finite is written as null.
//
// The field list may also hold, beside f(name, field) and f(name, field, format):
// f.Optional(name, field[, format]) (always written), f.Optional(name, field, present[, format])
// (written only while present is true; reading clears present when the name is absent) and
// f.WriteOnly(name, value) (a value derived for the reader of the text, skipped when reading). The
// writer calls Fields on the record it was given as const: a field list hands its fields to f and
// changes nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/json_format.h"

namespace Engine {

class JsonWriter {
public:
    explicit JsonWriter(JsonLayout layout = JSON_ONE_LINE) : _layout(layout) {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    // The name of the next member of the object being written.
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Bool(bool value);
    JsonWriter& Int(int64_t value);
    JsonWriter& Number(double value, JsonNumberFormat format = JSON_FLOAT);
    JsonWriter& Null();
    // In the one-line layout: the next value of the container being written starts a line.
    JsonWriter& LineBreak();

    // A value of any type a record's field may have: a number, a bool, a string, a vector of
    // these or a record (through its Fields).
    template <class T>
    JsonWriter& Value(const T& value, JsonNumberFormat format = JSON_FLOAT);
    template <class T>
    JsonWriter& Field(std::string_view key, const T& value, JsonNumberFormat format = JSON_FLOAT) {
        Key(key);
        return Value(value, format);
    }

    // The text written so far; whole once every container begun has ended.
    const std::string& Text() const { return _text; }

private:
    struct Level {
        bool Empty = true;
        // Written on one line in a layout of lines.
        bool Folded = false;
    };

    JsonWriter& Open(char opener);
    JsonWriter& Close(char closer);
    // The comma, line end or space due before a value or a key.
    void Separate();
    void NewLine(size_t depth);

    JsonLayout _layout;
    std::string _text;
    std::vector<Level> _levels;
    bool _afterKey = false;
    bool _lineBreak = false;
};

namespace detail {

// The f of a field list when a record is written.
class JsonFieldWriter {
public:
    explicit JsonFieldWriter(JsonWriter& json) : _json(json) {}
    template <class T>
    void operator()(std::string_view name, const T& field, JsonNumberFormat format = JSON_FLOAT) {
        _json.Field(name, field, format);
    }
    template <class T>
    bool Optional(std::string_view name, const T& field, JsonNumberFormat format = JSON_FLOAT) {
        _json.Field(name, field, format);
        return true;
    }
    template <class T>
    void Optional(std::string_view name, const T& field, const bool& present,
                  JsonNumberFormat format = JSON_FLOAT) {
        if (present) _json.Field(name, field, format);
    }
    template <class T>
    void WriteOnly(std::string_view name, const T& value) {
        _json.Field(name, value);
    }

private:
    JsonWriter& _json;
};

}  // namespace detail

template <class T>
JsonWriter& JsonWriter::Value(const T& value, JsonNumberFormat format) {
    if constexpr (std::is_same_v<T, bool>) {
        return Bool(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Number(static_cast<double>(value), format);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return String(value);
    } else if constexpr (detail::IsJsonVector<T>::value) {
        BeginArray();
        for (const auto& element : value) Value(element, format);
        return EndArray();
    } else {
        BeginObject();
        detail::JsonFieldWriter fields(*this);
        // Fields only hands each field to fields, which reads it.
        const_cast<T&>(value).Fields(fields);
        return EndObject();
    }
}

// The record as JSON text (with no line end after it).
template <class Record>
std::string ToJson(const Record& record, JsonLayout layout = JSON_ONE_LINE) {
    JsonWriter json(layout);
    json.Value(record);
    return json.Text();
}

}  // namespace Engine
