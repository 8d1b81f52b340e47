/*
 * Turns the bytes of a compiled catalogue into a map from original text to translated forms, and
 * answers lookups from it. FromMo reads through MoBytes, which checks bounds and undoes a foreign
 * byte order, and walks the tables of originals and translations in step. The entry with an empty
 * original holds the header, from which ReadHeader takes the plural rule. Errors are thrown before
 * a Catalogue is returned, so a caller never gets a partly filled one.
 */
#include "engine/lang/catalogue.h"

#include <cstring>

namespace Engine {
namespace {

// One constant is the other with its bytes reversed; whichever matches tells whether the file's
// words need swapping.
constexpr uint32_t MAGIC = 0x950412de;
constexpr uint32_t SWAPPED_MAGIC = 0xde120495;

// Holds only a view, and Entry returns views into the same bytes, so the buffer must outlive both.
class MoBytes {
public:
    explicit MoBytes(std::string_view bytes) : _bytes(bytes) {
        // FromMo reads header words up to offset 16, so 20 bytes must be there.
        if (bytes.size() < 20) throw CatalogueError("it is too short for a catalogue's header");
        const uint32_t magic = Raw(0);
        if (magic != MAGIC && magic != SWAPPED_MAGIC)
            throw CatalogueError("it does not start as a compiled catalogue (.mo) does");
        _swapped = magic == SWAPPED_MAGIC;
        // Only the upper half, the major revision, has to be zero; minor revisions are accepted.
        if (Word(4) >> 16 != 0) throw CatalogueError("its format revision is not one we read");
    }

    uint32_t Word(uint64_t at) const {
        const uint32_t raw = Raw(at);
        return _swapped ? __builtin_bswap32(raw) : raw;
    }

    // The string of a table's entry: a length and an offset, both within the file.
    std::string_view Entry(uint32_t table, uint32_t index) const {
        // Entries are 8 bytes apart: index 3 of a table at 28 lies at 52. The sum is made in 64
        // bits because large file values would wrap in 32.
        const uint64_t at = uint64_t{table} + uint64_t{index} * 8;
        const uint32_t length = Word(at);
        const uint32_t offset = Word(at + 4);
        if (uint64_t{offset} + length > _bytes.size())
            throw CatalogueError("a text runs past the end of the file");
        return _bytes.substr(offset, length);
    }

private:
    uint32_t Raw(uint64_t at) const {
        if (at + 4 > _bytes.size())
            throw CatalogueError("the table of texts ends past the end of the file");
        uint32_t raw = 0;
        // Copied instead of read through a pointer, as the offset need not be aligned.
        std::memcpy(&raw, _bytes.data() + at, 4);
        return raw;
    }

    std::string_view _bytes;
    bool _swapped = false;
};

// Splits at zero bytes, which divide plural forms. There is at least one part, even for an empty
// text, so front() on the result is valid.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find('\0', start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The value of "name=value;" in a header line, or "".
std::string_view Field(std::string_view line, std::string_view name) {
    // Searching for "plural=" does not stop at "nplurals=", where an "s" stands before the equals
    // sign.
    const size_t at = line.find(name);
    if (at == std::string_view::npos) return {};
    const size_t start = at + name.size();
    const size_t end = line.find(';', start);
    return line.substr(start, end == std::string_view::npos ? line.size() - start : end - start);
}

}  // namespace

Catalogue Catalogue::FromMo(std::string_view bytes) {
    const MoBytes mo(bytes);
    const uint32_t count = mo.Word(8);
    const uint32_t originals = mo.Word(12);
    const uint32_t translations = mo.Word(16);
    // Each original needs an 8-byte table entry, so this bounds the loop by the file's size.
    if (uint64_t{count} * 8 > bytes.size())
        throw CatalogueError("it claims more texts than the file can hold");
    Catalogue catalogue;
    for (uint32_t i = 0; i < count; ++i) {
        const std::string_view original = mo.Entry(originals, i);
        const std::string_view translation = mo.Entry(translations, i);
        if (original.empty()) {
            catalogue.ReadHeader(std::string(translation));
            continue;
        }
        std::vector<std::string> forms = Split(translation);
        if (forms.front().empty()) continue;
        // A plural entry's original is the singular, a zero byte and the plural; only the singular
        // becomes the key, which is what FindPlural is given.
        catalogue._texts[std::string(original.substr(0, original.find('\0')))] = std::move(forms);
    }
    return catalogue;
}

void Catalogue::ReadHeader(const std::string& header) {
    const size_t line = header.find("Plural-Forms:");
    // Without this line the default rule and two forms stay in force.
    if (line == std::string::npos) return;
    const std::string_view forms =
        std::string_view(header).substr(line, header.find('\n', line) - line);
    std::optional<PluralRule> rule = PluralRule::Parse(Field(forms, "plural="));
    const std::string nplurals(Field(forms, "nplurals="));
    // At most three digits pass, so stoull below can neither fail nor overflow.
    if (!rule || nplurals.empty() || nplurals.size() > 3 ||
        nplurals.find_first_not_of("0123456789") != std::string::npos)
        throw CatalogueError("its Plural-Forms header is not a rule we can read");
    _rule = *rule;
    _forms = std::stoull(nplurals);
}

const std::string* Catalogue::Find(std::string_view id) const {
    const auto found = _texts.find(std::string(id));
    return found == _texts.end() ? nullptr : &found->second.front();
}

const std::string* Catalogue::FindPlural(std::string_view id, uint64_t count) const {
    const auto found = _texts.find(std::string(id));
    if (found == _texts.end()) return nullptr;
    const uint64_t form = _rule.FormFor(count);
    // The rule may name a form beyond the declared count or beyond those this entry has; the
    // caller then falls back to the original words.
    if (form >= _forms || form >= found->second.size()) return nullptr;
    const std::string& text = found->second[form];
    return text.empty() ? nullptr : &text;
}

}  // namespace Engine
