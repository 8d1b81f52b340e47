/*
 * Puts messages into words. Tr and TrN only record originals, count and flags; the catalogue is
 * consulted in Words, on each call, so the result follows the current language. Placeholder values
 * are messages themselves, so Words calls itself for them before FillPlaceholders inserts the
 * results.
 */
#include "engine/lang/message.h"

#include <algorithm>

#include "engine/lang/language.h"

namespace Engine {

Message& Message::With(std::string name, Message value) & {
    for (Value& held : _values)
        if (held.Name == name) {
            // A name is held once. Setting "count" again after TrN changes the number shown, but
            // not the plural form, which follows _count.
            held.Words = std::move(value);
            return *this;
        }
    _values.push_back({std::move(name), std::move(value)});
    return *this;
}

bool Message::operator==(const Message& other) const {
    return _original == other._original && _plural == other._plural && _count == other._count &&
           _translated == other._translated && _counted == other._counted &&
           _values == other._values;
}

std::string Message::Words() const {
    std::string text = _original;
    if (_translated) {
        const Catalogue& catalogue = Language::Texts();
        // The form goes by magnitude, so -1 is worded like 1.
        const auto count = static_cast<uint64_t>(_count < 0 ? -_count : _count);
        const std::string* found =
            _counted ? catalogue.FindPlural(_original, count) : catalogue.Find(_original);
        // Without a translation the English rule applies: 1 keeps the singular already in text,
        // while 0 or 2 takes the plural.
        if (found) text = *found;
        else if (_counted && count != 1) text = _plural;
    }
    if (_values.empty()) return text;
    std::vector<std::pair<std::string, std::string>> values;
    for (const Value& value : _values) values.emplace_back(value.Name, value.Words.Words());
    return FillPlaceholders(text, values);
}

Message Tr(const char* original) {
    Message message(original);
    message._translated = true;
    return message;
}

Message TrN(const char* singular, const char* plural, int64_t count) {
    Message message = Tr(singular);
    message._plural = plural;
    message._count = count;
    message._counted = true;
    return std::move(message.With("count", count));
}

std::string FillPlaceholders(const std::string& text,
                             const std::vector<std::pair<std::string, std::string>>& values) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        // An opening brace that is never closed ends the loop, and the remainder is copied as it
        // stands.
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) break;
        out.append(text, at, open - at);
        const std::string_view name(text.data() + open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(),
                                        [name](const auto& pair) { return pair.first == name; });
        if (value == values.end()) {
            // Not a placeholder of ours: keep the brace and look again just after it.
            out += '{';
            // Resuming inside the braces finds nested names: in "{a{count}" the name "a{count" is
            // unknown, but "{count}" is then filled.
            at = open + 1;
            continue;
        }
        // Goes straight to the output and is not searched again, so braces within a value stay as
        // they are.
        out += value->second;
        at = close + 1;
    }
    return out.append(text, std::min(at, text.size()));
}

}  // namespace Engine
