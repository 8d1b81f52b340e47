/*
 * Writes a rectangle of cells as a prefixed line of text and reads it back, leaving the framing
 * and the length encoding to LevelCode. Encode and Decode hold to the same rules, so that what one
 * writes the other takes: sizes from 1 up to the maxima, one byte per cell, and only kinds
 * IsPartKind accepts. They differ in the error: std::invalid_argument for a bad part,
 * LevelCodeError for a bad text.
 */
#include "level_content/level_part_code.h"

#include <map>
#include <stdexcept>

#include "game_core/cell_kinds.h"
#include "level_content/level_code.h"

namespace Level {

namespace {

constexpr char PART_TAG = 'P';

// Kinds outside the palette are refused, save None, which marks an empty cell and must be copied
// with the rest.
bool IsPartKind(uint8_t code) {
    const CellKind* kind = FindCellKind(static_cast<Enums::LevelItemType>(code));
    return kind && (kind->InPalette || kind->Code == Enums::LevelItemType::None);
}

// A size of at most `most`, at `at`, which moves past it; 0 when it is missing or too large.
int32_t TakeSize(std::string_view bytes, size_t& at, int32_t most) {
    const std::optional<uint64_t> size = LevelCode::TakeLength(bytes, at);
    // The comparison is made in 64 bits before the narrowing, so a huge size cannot wrap into a
    // small one.
    return size && *size <= static_cast<uint64_t>(most) ? static_cast<int32_t>(*size) : 0;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

}  // namespace

std::string LevelPartCode::Encode(const LevelPart& part) {
    if (part.Rows < 1 || part.Columns < 1 || part.Rows > MAX_ROWS || part.Columns > MAX_COLUMNS ||
        part.Cells.size() != static_cast<size_t>(part.Rows) * static_cast<size_t>(part.Columns)) {
        throw std::invalid_argument("a part's cells do not match its size");
    }
    std::string bytes;
    LevelCode::PutLength(bytes, static_cast<uint64_t>(part.Rows));
    LevelCode::PutLength(bytes, static_cast<uint64_t>(part.Columns));
    for (Enums::LevelItemType kind : part.Cells) {
        const auto code = static_cast<int32_t>(kind);
        // The range test comes first, as the cast to uint8_t would turn 256 into 0.
        if (code < 0 || code > 255 || !IsPartKind(static_cast<uint8_t>(code)))
            throw std::invalid_argument("a part holds a kind the palette does not offer");
        bytes += static_cast<char>(code);
    }
    return std::string(PREFIX) +
           LevelCode::FrameCode(LevelCode::VERSION, LevelCode::Section(PART_TAG, bytes));
}

bool LevelPartCode::IsPartText(std::string_view text) { return Trimmed(text).starts_with(PREFIX); }

LevelPart LevelPartCode::Decode(std::string_view text) {
    text = Trimmed(text);
    if (!text.starts_with(PREFIX))
        throw LevelCodeError("the text is no part of a level: it does not start with \"" +
                             std::string(PREFIX) + "\"");
    text.remove_prefix(PREFIX.size());
    const std::map<char, std::string> sections =
        LevelCode::SplitSections(LevelCode::SectionsOf(text));
    const auto found = sections.find(PART_TAG);
    if (found == sections.end()) throw LevelCodeError("the part code holds no cells");
    // A view into sections, which must outlive it.
    const std::string_view bytes = found->second;
    size_t at = 0;
    LevelPart part;
    part.Rows = TakeSize(bytes, at, MAX_ROWS);
    part.Columns = TakeSize(bytes, at, MAX_COLUMNS);
    if (part.Rows == 0 || part.Columns == 0)
        throw LevelCodeError("the part code's size is missing or larger than any level");
    // For 2 rows of 3 columns exactly 6 bytes must remain after the two sizes; fewer or more are
    // refused.
    const size_t cells = static_cast<size_t>(part.Rows) * static_cast<size_t>(part.Columns);
    if (bytes.size() - at != cells)
        throw LevelCodeError("the part code holds " + std::to_string(bytes.size() - at) +
                             " cells where its size asks " + std::to_string(cells));
    for (; at < bytes.size(); ++at) {
        // Read as unsigned, since char may be signed: a goal item of kind 200 would otherwise come
        // out as -56.
        const auto code = static_cast<uint8_t>(bytes[at]);
        if (!IsPartKind(code))
            throw LevelCodeError("the part code holds a cell of kind " + std::to_string(code) +
                                 ", which no level places");
        part.Cells.push_back(static_cast<Enums::LevelItemType>(code));
    }
    return part;
}

}  // namespace Level
