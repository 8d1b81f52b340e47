#pragma once
// A JSON reader that fills records by field name.
//
//   struct Goal { int32_t Type = 0; int32_t Count = 0;
//       template <class F> void Fields(F& f) { f("Type", Type); f("Count", Count); } };
//   Goal goal = FromJson<Goal>(text, "Levels/LevelSettings3");
//
// Every field a record names must be present with the right type; otherwise a JsonError names
// the source and the field ("Levels/LevelSettings3: field 'Goals[1].Count': expected an
// integer"). A field read with f.Optional(name, field) may be absent: the field then keeps its
// value and Optional returns false. Supported field types: integers (up to 64 bits), floats, bools,
// strings, enumerations (as their number), std::vector of these, and nested records. The same
// field list writes the record (json_writer.h): a number format given beside a field is the
// writer's, f.WriteOnly fields are skipped here, and f.Optional(name, field, present) clears
// present when the name is absent.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/json_format.h"

namespace Engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value inside a parsed document; valid while its document lives.
class JsonValue {
public:
    bool IsObject() const;
    bool IsArray() const;
    bool Has(std::string_view key) const;
    JsonValue Member(std::string_view key) const;
    size_t Size() const;
    JsonValue At(size_t index) const;
    int32_t AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    const std::string& Where() const { return _where; }
    [[noreturn]] void Fail(const std::string& what) const;

private:
    friend class JsonDocument;
    JsonValue(const void* node, std::string where, const std::string* source)
        : _node(node), _where(std::move(where)), _source(source) {}
    const void* _node;
    std::string _where;
    const std::string* _source;
};

class JsonDocument {
public:
    // Parses the text; a syntax error or nesting deeper than MAX_DEPTH is a JsonError naming
    // the source.
    JsonDocument(std::string_view text, std::string source);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;
    JsonValue Root() const;

    static constexpr int MAX_DEPTH = 64;

private:
    struct Node;
    std::unique_ptr<Node> _root;
    std::string _source;
};

namespace detail {

class JsonFieldReader;

template <class T>
void ReadValue(const JsonValue& value, T& out);

class JsonFieldReader {
public:
    explicit JsonFieldReader(const JsonValue& object) : _object(object) {}
    template <class T>
    void operator()(std::string_view name, T& field, JsonNumberFormat = JSON_FLOAT) {
        ReadValue(_object.Member(name), field);
    }
    // Reads the field when the object has it; returns whether it did.
    template <class T>
    bool Optional(std::string_view name, T& field, JsonNumberFormat = JSON_FLOAT) {
        if (!_object.Has(name)) return false;
        ReadValue(_object.Member(name), field);
        return true;
    }
    // Reads the field when the object has it; clears present when it has not.
    template <class T>
    void Optional(std::string_view name, T& field, bool& present, JsonNumberFormat = JSON_FLOAT) {
        if (!Optional(name, field)) present = false;
    }
    template <class T>
    void WriteOnly(std::string_view, const T&) {}

private:
    const JsonValue& _object;
};

template <class T>
void ReadValue(const JsonValue& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value.AsBool();
    } else if constexpr (std::is_integral_v<T> && sizeof(T) > sizeof(int32_t)) {
        out = static_cast<T>(value.AsInt64());
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        out = static_cast<T>(value.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(value.AsFloat());
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value.AsString();
    } else if constexpr (IsJsonVector<T>::value) {
        if (!value.IsArray()) value.Fail("expected an array");
        out.clear();
        out.resize(value.Size());
        for (size_t i = 0; i < out.size(); ++i) ReadValue(value.At(i), out[i]);
    } else {
        if (!value.IsObject()) value.Fail("expected an object");
        JsonFieldReader reader(value);
        out.Fields(reader);
    }
}

}  // namespace detail

template <class Record>
Record FromJson(std::string_view text, std::string source) {
    JsonDocument document(text, std::move(source));
    Record record{};
    detail::ReadValue(document.Root(), record);
    return record;
}

}  // namespace Engine
