/*
 * Turns a C-style expression in n into a tree of constant nodes and walks that tree to get a
 * number for a count. Parse runs the parser over the whole text and wraps the root in a PluralRule
 * only when the parse succeeded to the last character. The parser's methods share a position, a
 * nesting depth and a failure flag that is never cleared, so one failure anywhere means no tree.
 * FormFor only reads the tree, which lets copies of a rule share it.
 */
#include "engine/lang/plural_rule.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace Engine {

// A leaf (the count or a number) or an operator over up to three operands.
struct PluralRule::Node {
    std::string Op;  // "n", "#" for a number, or the operator ("?" for the conditional)
    uint64_t Value = 0;
    // Filled from the front: none for a leaf, one for "!", two for a binary operator, three for
    // "?". The rest stay null.
    std::array<std::shared_ptr<const Node>, 3> Operands;
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::shared_ptr<const Node>;

// The binary operators by precedence, loosest first.
const std::vector<std::vector<std::string_view>> LEVELS = {
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Recursive descent over the expression; every failure leaves ok false. Nesting is bounded so
// that a hostile header cannot exhaust the stack.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    // Trailing spaces are allowed, but anything else left over rejects the text: "n 1" stops after
    // n and gives null.
    NodePtr Whole() {
        NodePtr root = Conditional();
        Skip();
        return _ok && _at == _text.size() ? root : nullptr;
    }

private:
    static constexpr int MAX_DEPTH = 64;

    void Skip() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) ++_at;
    }
    // On a mismatch the position stays just past the spaces, so callers can try one token after
    // another.
    bool Eat(std::string_view token) {
        Skip();
        if (_text.substr(_at, token.size()) != token) return false;
        // "<" must not take the first half of "<=", nor "!" of "!=".
        if (token.size() == 1 && _at + 1 < _text.size() && _text[_at + 1] == '=' &&
            std::string_view("<>!=").find(token[0]) != std::string_view::npos)
            return false;
        _at += token.size();
        return true;
    }
    static NodePtr Make(std::string op, NodePtr a, NodePtr b = nullptr, NodePtr c = nullptr) {
        auto node = std::make_shared<Node>();
        node->Op = std::move(op);
        node->Operands = {std::move(a), std::move(b), std::move(c)};
        return node;
    }
    NodePtr Fail() {
        _ok = false;
        return nullptr;
    }

    // Both branches recurse, so a chain groups to the right: in "n==1 ? 0 : n==2 ? 1 : 2" the
    // second test is the first one's else branch.
    NodePtr Conditional() {
        // A pair of parentheses costs two levels, one here and one in Unary: 31 nested pairs
        // around n pass, 32 fail.
        if (++_depth > MAX_DEPTH) return Fail();
        NodePtr condition = Binary(0);
        if (_ok && Eat("?")) {
            NodePtr yes = Conditional();
            if (!Eat(":")) return Fail();
            NodePtr no = Conditional();
            condition = Make("?", condition, yes, no);
        }
        --_depth;
        return _ok ? condition : nullptr;
    }
    // Operands come from the next tighter level, so "n+2*3" has the product as the right operand
    // of the sum.
    NodePtr Binary(size_t level) {
        if (level == LEVELS.size()) return Unary();
        NodePtr left = Binary(level + 1);
        for (bool more = true; _ok && more;) {
            more = false;
            for (std::string_view op : LEVELS[level])
                if (Eat(op)) {
                    // Folding the result back into left groups equal operators leftwards: 5-1-1 is
                    // (5-1)-1 = 3, not 5-(1-1) = 5.
                    left = Make(std::string(op), left, Binary(level + 1));
                    more = true;
                    break;
                }
        }
        return left;
    }
    NodePtr Unary() {
        if (++_depth > MAX_DEPTH) return Fail();
        NodePtr node;
        if (Eat("!")) node = Make("!", Unary());
        else if (Eat("(")) {
            node = Conditional();
            if (!Eat(")")) return Fail();
        } else if (Eat("n")) node = Make("n", nullptr);
        else node = Number();
        --_depth;
        return _ok ? node : nullptr;
    }
    NodePtr Number() {
        Skip();
        if (_at >= _text.size() || !std::isdigit(static_cast<unsigned char>(_text[_at])))
            return Fail();
        uint64_t value = 0;
        for (; _at < _text.size() && std::isdigit(static_cast<unsigned char>(_text[_at])); ++_at)
            value = value * 10 + static_cast<uint64_t>(_text[_at] - '0');
        return std::make_shared<const Node>(Node{"#", value, {}});
    }

    std::string_view _text;
    size_t _at = 0;
    int _depth = 0;
    bool _ok = true;
};

uint64_t Arithmetic(const std::string& op, uint64_t a, uint64_t b) {
    if (op == "+") return a + b;
    // Unsigned, so a result below zero wraps: with n = 0, "n-1" is the largest 64-bit value and
    // "n-1 > 5" holds.
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (op == "/") return b ? a / b : 0;
    if (op == "%") return b ? a % b : 0;
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;  // ">=", the last binary operator the parser makes
}

uint64_t Evaluate(const Node& node, uint64_t n) {
    const auto& [a, b, c] = node.Operands;
    // Leaves are settled first because their operands are null and must not be dereferenced.
    if (node.Op == "n") return n;
    if (node.Op == "#") return node.Value;
    if (node.Op == "!") return Evaluate(*a, n) == 0;
    if (node.Op == "?") return Evaluate(*a, n) ? Evaluate(*b, n) : Evaluate(*c, n);
    // C++'s own short circuit carries over: the right operand is not walked when the left one
    // decides.
    if (node.Op == "&&") return Evaluate(*a, n) && Evaluate(*b, n);
    if (node.Op == "||") return Evaluate(*a, n) || Evaluate(*b, n);
    return Arithmetic(node.Op, Evaluate(*a, n), Evaluate(*b, n));
}

}  // namespace

// The literal is within the grammar, so the optional holds a rule to copy from.
PluralRule::PluralRule() : PluralRule(*Parse("n != 1")) {}

std::optional<PluralRule> PluralRule::Parse(std::string_view expression) {
    NodePtr root = Parser(expression).Whole();
    if (!root) return std::nullopt;
    return PluralRule(std::move(root));
}

uint64_t PluralRule::FormFor(uint64_t n) const { return Evaluate(*_root, n); }

}  // namespace Engine
