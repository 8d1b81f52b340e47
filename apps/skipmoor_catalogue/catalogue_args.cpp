/*
 * Sorts the words after a command into named values and plain words, and answers questions about
 * them. The constructor does all the checks of form, so the getters only look things up. Problems
 * are reported by throwing UsageError.
 */
#include "catalogue_args.h"

#include <algorithm>
#include <charconv>

namespace CatalogueApp {

CatalogueArgs::CatalogueArgs(std::span<char* const> args, const std::vector<std::string>& known,
                             const std::vector<std::string>& flags) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string word = args[i];
        if (!word.starts_with("--")) {
            _words.push_back(word);
            continue;
        }
        if (std::find(flags.begin(), flags.end(), word) != flags.end()) {
            // emplace leaves an existing entry alone and returns false, which is how a repeat is
            // noticed. The empty value is enough for Has to find the flag.
            if (!_values.emplace(word, "").second) throw UsageError(word + " is given twice");
            continue;
        }
        if (std::find(known.begin(), known.end(), word) == known.end()) {
            throw UsageError("unknown option " + word);
        }
        if (i + 1 == args.size()) throw UsageError(word + " needs a value");
        // Takes the next word as the value and steps past it, so the loop does not read it as an
        // option.
        if (!_values.emplace(word, args[++i]).second) throw UsageError(word + " is given twice");
    }
}

std::string CatalogueArgs::Get(const std::string& name, const std::string& fallback) const {
    auto found = _values.find(name);
    return found == _values.end() ? fallback : found->second;
}

std::string CatalogueArgs::Required(const std::string& name) const {
    if (!Has(name)) throw UsageError("needs " + name);
    return Get(name);
}

int CatalogueArgs::GetInt(const std::string& name, int min, int max, int fallback) const {
    // The fallback is returned as it is, without the range check.
    if (!Has(name)) return fallback;
    const std::string text = Get(name);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text, such as the x in "12x".
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw UsageError(name + " must be a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max) + ", not '" + text + "'");
    }
    return value;
}

std::string CatalogueArgs::DatabaseAddress() const {
    if (Has("--database")) return Get("--database");
    // --data is only required when --database is absent: --data store gives
    // "sqlite:store/catalogue.db".
    return "sqlite:" + Required("--data") + "/catalogue.db";
}

}  // namespace CatalogueApp
