#pragma once
// A text the player reads, kept as what it says rather than as its words: the English original
// (the key of every catalogue), the plural original and count for a text with a number, and the
// values of its named placeholders ("{count} lives", "Level {number}"). Its words are made in
// the current language each time they are asked for, so a widget holding a Message reads in a
// new language on the next frame (engine/lang/language.h).
//
//   label.SetText(Engine::Tr("Play"));
//   label.SetText(Engine::TrN("{count} life", "{count} lives", lives));
//   label.SetText(Engine::Tr("Level {number}").With("number", 12));
//
// xgettext finds the texts in calls of Tr and TrN, and of TrLater for a table's texts that are
// put in words later (po/, docs/languages.md).
// A Message made from a std::string is shown as written in every language (a level's name).
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Message {
public:
    Message() = default;
    // A text shown as written, in every language.
    Message(std::string asWritten);
    Message(const char* asWritten);

    // Fills the placeholder {name} with a value: a string shown as written, a number in digits,
    // or another message in the current language.
    Message& With(std::string name, Message value) &;
    Message&& With(std::string name, Message value) &&;
    template <class Number>
    requires std::is_integral_v<Number> Message& With(std::string name, Number value) &;
    template <class Number>
    requires std::is_integral_v<Number> Message && With(std::string name, Number value) &&;

    // The words in the current language, placeholders filled.
    std::string Words() const;
    operator std::string() const { return Words(); }
    const std::string& Original() const { return _original; }
    bool IsTranslated() const { return _translated; }
    bool operator==(const Message& other) const;
    // A message is not its words: compare Words() with a text.
    bool operator==(const char*) const = delete;
    bool operator==(const std::string&) const = delete;

    friend Message Tr(const char* original);
    friend Message TrN(const char* singular, const char* plural, int64_t count);

private:
    struct Value;

    std::string _original;
    std::string _plural;
    int64_t _count = 0;
    bool _translated = false;
    bool _counted = false;
    std::vector<Value> _values;
};

struct Message::Value {
    std::string Name;
    Message Words;
    bool operator==(const Value&) const = default;
};

inline Message::Message(std::string asWritten) : _original(std::move(asWritten)) {}
inline Message::Message(const char* asWritten) : _original(asWritten) {}
inline Message&& Message::With(std::string name, Message value) && {
    return std::move(With(std::move(name), std::move(value)));
}
template <class Number>
requires std::is_integral_v<Number> Message& Message::With(std::string name, Number value) & {
    return With(std::move(name), Message(std::to_string(value)));
}
template <class Number>
requires std::is_integral_v<Number> Message && Message::With(std::string name, Number value) && {
    return std::move(With(std::move(name), Message(std::to_string(value))));
}

// The text in the current language.
Message Tr(const char* original);
// The text for a count in the current language, its placeholder {count} filled with the count.
Message TrN(const char* singular, const char* plural, int64_t count);

// Marks a text of a table for the catalogues; Tr(line.Text) puts it in words when it is shown.
constexpr const char* TrLater(const char* original) { return original; }
// The same for a plural text, shown with TrN(line.Singular, line.Plural, count).
struct PluralLater {
    const char* Singular;
    const char* Plural;
};
constexpr PluralLater TrNLater(const char* singular, const char* plural) {
    return {singular, plural};
}

// The text with each "{name}" replaced by the value of that name; other braces stay as written.
std::string FillPlaceholders(const std::string& text,
                             const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace Engine
