#pragma once
// A catalogue's plural rule: the C expression of its "Plural-Forms" header ("n != 1", or the
// three-form rules of Russian and Polish) read once into a small tree and evaluated for a count.
// The expression may use n, decimal numbers, parentheses, ! * / % + - < <= > >= == != && || and
// ?: with C's precedence; division or remainder by zero counts as 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

class PluralRule {
public:
    // "n != 1", the rule of English and of a catalogue without one.
    PluralRule();
    // The rule from an expression, or nothing when it is not one.
    static std::optional<PluralRule> Parse(std::string_view expression);
    // The index of the plural form for a count (may exceed the catalogue's forms; callers check).
    uint64_t FormFor(uint64_t n) const;

    struct Node;

private:
    explicit PluralRule(std::shared_ptr<const Node> root) : _root(std::move(root)) {}
    std::shared_ptr<const Node> _root;
};

}  // namespace Engine
