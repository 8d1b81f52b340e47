/*
 * Wraps nlohmann/json behind JsonDocument and JsonValue, so the header needs none of the library's
 * types. A document checks nesting depth, parses the text and owns the tree; values are light
 * views that point into the tree and carry the path walked so far. Member and At extend that path,
 * the As functions convert with range checks, and a failed step ends in Fail, which throws a
 * JsonError naming source and path.
 */
#include "engine/json/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/util/log.h"

namespace Engine {

// nlohmann/json's move and destruction are not declared noexcept, though they never throw.
// NOLINTNEXTLINE(bugprone-exception-escape)
struct JsonDocument::Node {
    nlohmann::json Value;
};

namespace {

// JsonValue stores its node as const void*; the cast holds because its nodes come from Root,
// Member and At, which pass addresses of nlohmann::json values.
const nlohmann::json& N(const void* node) { return *static_cast<const nlohmann::json*>(node); }

// Nesting depth outside strings: the parser and the destructor of a document recurse per level.
int NestingDepth(std::string_view text) {
    // Counts brackets without checking that they match, which is left to the parser. For
    // {"a":[1,"[["]} the result is 2, since the brackets inside the string do not count.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

JsonDocument::JsonDocument(std::string_view text, std::string source)
    : _root(std::make_unique<Node>()), _source(std::move(source)) {
    if (NestingDepth(text) > MAX_DEPTH)
        throw JsonError(_source + ": JSON nested deeper than " + std::to_string(MAX_DEPTH) +
                        " levels");
    try {
        _root->Value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // A syntax error, and also a number too large for a double ("1e400"), which the parser
        // reports as out of range.
        // The parser's message quotes the text it read last, which can be long or binary.
        throw JsonError(_source + ": not valid JSON (" + PrintableText(error.what(), 200) + ")");
    }
}

// Defaulted here, where Node is complete, because unique_ptr needs the full type to delete it.
JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const { return JsonValue(&_root->Value, "", &_source); }

void JsonValue::Fail(const std::string& what) const {
    std::string place = _where.empty() ? std::string("the top level") : "field '" + _where + "'";
    throw JsonError(*_source + ": " + place + ": " + what);
}

bool JsonValue::IsObject() const { return N(_node).is_object(); }
bool JsonValue::IsArray() const { return N(_node).is_array(); }

// A field that is present with the value null counts as there, so an optional field set to null is
// read and fails on its type.
bool JsonValue::Has(std::string_view key) const { return IsObject() && N(_node).contains(key); }

JsonValue JsonValue::Member(std::string_view key) const {
    std::string where = _where.empty() ? std::string(key) : _where + "." + std::string(key);
    if (!IsObject()) Fail("expected an object");
    auto it = N(_node).find(key);
    // The temporary value exists only to put the missing field's own path, such as Goals[1].Count,
    // into the error. A parent of the wrong type is reported under the parent's path.
    if (it == N(_node).end()) JsonValue(_node, where, _source).Fail("missing");
    return JsonValue(&*it, where, _source);
}

// A number, string, bool or null has size 0.
size_t JsonValue::Size() const { return IsArray() || IsObject() ? N(_node).size() : 0; }

JsonValue JsonValue::At(size_t index) const {
    std::string where = _where + "[" + std::to_string(index) + "]";
    if (!IsArray() || index >= N(_node).size())
        JsonValue(_node, where, _source).Fail("no such element");
    return JsonValue(&N(_node)[index], where, _source);
}

// The parser stores whole numbers without a minus sign as unsigned, so values above INT64_MAX must
// be caught before the conversion. Floats with a whole value are accepted: 3.0 and 1e3 give 3 and
// 1000, while 3.5 fails.
int64_t JsonValue::AsInt64() const {
    const nlohmann::json& node = N(_node);
    if (node.is_number_unsigned()) {
        if (node.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            Fail("integer out of the 64-bit range");
        return node.get<int64_t>();
    }
    if (node.is_number_integer()) return node.get<int64_t>();
    if (node.is_number_float()) {
        // Every double below 2^63 in size is an int64_t; 2^63 itself is not.
        const double value = node.get<double>();
        if (value == std::floor(value) && std::abs(value) < 9223372036854775808.0)
            return static_cast<int64_t>(value);
    }
    Fail("expected an integer");
}

int32_t JsonValue::AsInt() const {
    const int64_t value = AsInt64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        Fail("integer out of the 32-bit range");
    return static_cast<int32_t>(value);
}

float JsonValue::AsFloat() const {
    if (!N(_node).is_number()) Fail("expected a number");
    double value = N(_node).get<double>();
    // Checked while still a double: 1e39 fails here instead of being narrowed to a float that
    // cannot hold it.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("number out of the float range");
    return static_cast<float>(value);
}

bool JsonValue::AsBool() const {
    if (!N(_node).is_boolean()) Fail("expected true or false");
    return N(_node).get<bool>();
}

std::string JsonValue::AsString() const {
    if (!N(_node).is_string()) Fail("expected a string");
    return N(_node).get<std::string>();
}

}  // namespace Engine
