#pragma once
// One language's compiled catalogue (a GNU ".mo" file, made by msgfmt from its PO file): the
// translation of each text, and for texts with a count its plural forms and the rule that picks
// one ("Plural-Forms" in the header). Read once into memory, of either byte order; anything
// malformed is refused whole with the reason, never half read.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lang/plural_rule.h"

namespace Engine {

class CatalogueError : public std::runtime_error {
public:
    explicit CatalogueError(const std::string& what) : std::runtime_error(what) {}
};

class Catalogue {
public:
    // The empty catalogue: every text stays as written, plurals by the English rule.
    Catalogue() = default;
    // A catalogue from the bytes of a .mo file; CatalogueError ("the table of texts ends past
    // the end of the file") when they are not one.
    static Catalogue FromMo(std::string_view bytes);

    // The translation of a text, or nullptr when the catalogue has none (an empty translation
    // counts as none, as msgfmt writes untranslated entries).
    const std::string* Find(std::string_view id) const;
    // The form of a plural text for a count, or nullptr when the catalogue has none.
    const std::string* FindPlural(std::string_view id, uint64_t count) const;
    size_t Size() const { return _texts.size(); }

private:
    void ReadHeader(const std::string& header);

    // By the original text (the singular for plural texts): the translation's forms.
    std::unordered_map<std::string, std::vector<std::string>> _texts;
    PluralRule _rule;
    uint64_t _forms = 2;
};

}  // namespace Engine
