#pragma once
// How JSON text is laid out and its numbers written; the field lists of records name a number
// format beside a field (f("seconds", Seconds, JsonDecimals(2))). No library headers.
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// A number with a fraction, written with a fixed count of decimals (as "%.3f" would) or of
// significant digits (as "%.9g" would).
struct JsonNumberFormat {
    enum class Style { Decimals, Significant };
    Style Kind = Style::Significant;
    int Digits = 9;
};

constexpr JsonNumberFormat JsonDecimals(int digits) {
    return {JsonNumberFormat::Style::Decimals, digits};
}
constexpr JsonNumberFormat JsonSignificant(int digits) {
    return {JsonNumberFormat::Style::Significant, digits};
}
// Nine significant digits read back to the same 32-bit float.
inline constexpr JsonNumberFormat JSON_FLOAT = JsonSignificant(9);

// Where the text breaks into lines. The one-line layout has no spaces and breaks only where the
// writer is asked to (JsonWriter::LineBreak).
struct JsonLayout {
    // Empty for one line.
    std::string_view Newline;
    int Indent = 0;
    // Containers nested deeper than this (the outermost is at depth 1) are written on one line,
    // spaced: { "Type": 200, "Count": 1 }.
    int LineDepth = 0;
};

inline constexpr JsonLayout JSON_ONE_LINE{};

namespace detail {

// A field written and read as a JSON array.
template <class T>
struct IsJsonVector : std::false_type {};
template <class T, class A>
struct IsJsonVector<std::vector<T, A>> : std::true_type {};

}  // namespace detail

}  // namespace Engine
