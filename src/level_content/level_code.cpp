/*
 * Turns a level into one line of text and back, and finds or builds the link that carries it.
 * Encoding joins tagged sections, deflates them, frames them with a checksum and writes the frame
 * as base64url. Decoding undoes these steps in reverse, and each step refuses bad input before the
 * next one looks at it. The level texts go through the game's own reader last, so a decoded level
 * is one that reader has accepted.
 */
#include "level_content/level_code.h"

#include <algorithm>
#include <map>

#include "engine/compress/base64url.h"
#include "engine/compress/deflate.h"
#include "engine/util/log.h"
#include "level_content/level_name.h"

namespace Level {

namespace {

constexpr char NAME_TAG = 'N';
constexpr char CONTENT_TAG = 'C';
constexpr char SETTINGS_TAG = 'S';
constexpr char VERDICT_TAG = 'V';
constexpr std::string_view LINK_MARK = "#lv=";
constexpr size_t CHECKSUM_BYTES = 4;

[[noreturn]] void Refuse(const std::string& why) { throw LevelCodeError("the level code " + why); }

// Writes the CRC low byte first whatever the machine's byte order: 0x12345678 becomes 78 56 34 12.
// The loop's four steps have to match CHECKSUM_BYTES.
std::string ChecksumBytes(std::string_view framed) {
    const uint32_t crc = Engine::Crc32(framed);
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((crc >> (8 * i)) & 0xff);
    return out;
}

std::string CodeBytes(std::string_view code) {
    if (code.empty()) Refuse("is empty");
    if (code.size() > LevelCode::MAX_CODE_CHARS) Refuse("is longer than any level's code");
    const auto bad = std::find_if_not(code.begin(), code.end(), Engine::IsBase64UrlCharacter);
    if (bad != code.end()) {
        Refuse("has '" + Engine::PrintableText(std::string_view(&*bad, 1), 4) + "' at character " +
               std::to_string(bad - code.begin() + 1) +
               ", which no code holds: only letters, digits, '-' and '_'");
    }
    std::optional<std::string> bytes = Engine::Base64UrlDecode(code);
    // Four characters carry three bytes, so a remainder of one character holds just 6 bits and
    // cannot make a byte: 5 characters are never whole base64, while 6 or 7 can be.
    if (!bytes && code.size() % 4 == 1) Refuse("is cut short: a character is missing at its end");
    if (!bytes) Refuse("is damaged: its last character is changed");
    return std::move(*bytes);
}

// The body of a whole frame of this version.
std::string_view FrameBody(std::string_view bytes) {
    size_t at = 1;
    const std::optional<uint64_t> length = LevelCode::TakeLength(bytes, at);
    // The length is compared with what is left instead of being added to, since a huge value would
    // overflow. With 20 bytes and at = 2, 14 remain for the body, so a length of 15 is refused.
    if (!length || bytes.size() < at || bytes.size() - at < CHECKSUM_BYTES ||
        bytes.size() - at - CHECKSUM_BYTES < *length) {
        Refuse("is cut short: characters are missing");
    }
    const size_t framed = at + static_cast<size_t>(*length);
    // The left side runs to the end of the input, so extra bytes after the checksum fail here as
    // well.
    if (bytes.substr(framed) != ChecksumBytes(bytes.substr(0, framed))) {
        Refuse("is damaged: a character is changed, missing or added");
    }
    // Read only once the checksum holds; otherwise a damaged first byte could pass for a newer
    // version.
    const auto version = static_cast<uint8_t>(bytes[0]);
    if (version > LevelCode::VERSION) {
        Refuse("was made with a newer Skipmoor (code version " + std::to_string(version) +
               "): update the game to open it");
    }
    if (version == 0) Refuse("is damaged: it has no version");
    return bytes.substr(at, static_cast<size_t>(*length));
}

std::string InflatedBody(std::string_view body) {
    try {
        return Engine::Inflate(body, LevelCode::MAX_INFLATED_BYTES);
    } catch (const Engine::InflateError& error) {
        if (error.What() == Engine::InflateError::Kind::TooLarge) {
            Refuse("inflates to more than " + std::to_string(LevelCode::MAX_INFLATED_BYTES) +
                   " bytes, more than any level holds");
        }
        Refuse(std::string("is damaged: ") + error.what());
    }
}

}  // namespace

// Writes seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02. The body runs at least once, so 0 still takes one byte.
void LevelCode::PutLength(std::string& out, uint64_t length) {
    do {
        const auto group = static_cast<uint8_t>(length & 0x7f);
        length >>= 7;
        out += static_cast<char>(length ? (group | 0x80) : group);
    } while (length);
}

// Rebuilds the value from the low group up: 0xAC 0x02 gives 44 + (2 << 7) = 300. On failure `at`
// has already moved, so a caller must not read on from it.
std::optional<uint64_t> LevelCode::TakeLength(std::string_view bytes, size_t& at) {
    uint64_t length = 0;
    for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
        const auto group = static_cast<uint8_t>(bytes[at++]);
        length |= uint64_t{group & 0x7fu} << shift;
        if ((group & 0x80) == 0) return length;
    }
    return std::nullopt;
}

std::string LevelCode::Encode(const SharedLevel& level) {
    // Decode applies the same name rule, so refusing here keeps Encode from making a code that
    // Decode would turn down for its name.
    if (!IsSafeLevelName(level.Name)) {
        throw LevelCodeError("'" + Engine::PrintableText(level.Name, 60) +
                             "' is not a level name: " + std::string(LEVEL_NAME_RULE));
    }
    std::string sections = Section(NAME_TAG, level.Name) + Section(CONTENT_TAG, level.ContentText) +
                           Section(SETTINGS_TAG, level.SettingsText);
    // No verdict writes no section, whereas an empty one writes a section of length 0, so the two
    // stay distinct after decoding.
    if (level.VerdictJson) sections += Section(VERDICT_TAG, *level.VerdictJson);
    return FrameCode(VERSION, sections);
}

std::string LevelCode::Section(char tag, std::string_view bytes) {
    std::string out(1, tag);
    PutLength(out, bytes.size());
    return out.append(bytes);
}

std::string LevelCode::FrameCode(uint8_t version, std::string_view sections) {
    const std::string body = Engine::Deflate(sections);
    std::string frame(1, static_cast<char>(version));
    PutLength(frame, body.size());
    frame += body;
    frame += ChecksumBytes(frame);
    return Engine::Base64UrlEncode(frame);
}

SharedLevel LevelCode::Decode(std::string_view code) {
    SharedLevel level = ReadSections(SectionsOf(code));
    if (!IsSafeLevelName(level.Name)) {
        Refuse("names the level '" + Engine::PrintableText(level.Name, 60) +
               "', which is not a level name");
    }
    // The result is dropped: the call is here for the errors the reader throws.
    LevelLoader::LevelLoader::LoadTexts(level.ContentText, std::string(CONTENT_SOURCE),
                                        level.SettingsText, std::string(SETTINGS_SOURCE));
    return level;
}

std::map<char, std::string> LevelCode::SplitSections(std::string_view body) {
    std::map<char, std::string> sections;
    size_t at = 0;
    while (at < body.size()) {
        const char tag = body[at++];
        const std::optional<uint64_t> length = TakeLength(body, at);
        if (!length || *length > body.size() - at)
            Refuse("is damaged: a section runs past its end");
        // A tag of any value is kept, and ReadSections simply never asks for the ones it does not
        // know.
        if (!sections.emplace(tag, body.substr(at, static_cast<size_t>(*length))).second) {
            Refuse("is damaged: it holds a section twice");
        }
        at += static_cast<size_t>(*length);
    }
    return sections;
}

std::string LevelCode::SectionsOf(std::string_view code) {
    // FrameBody's view points into the temporary that CodeBytes returns, which lives until this
    // full expression ends; keeping the view in a variable would leave it dangling.
    return InflatedBody(FrameBody(CodeBytes(code)));
}

SharedLevel LevelCode::ReadSections(std::string_view body) {
    std::map<char, std::string> sections = SplitSections(body);
    // Moves the text out of the map, so each tag may be asked for only once.
    auto take = [&sections](char tag) -> std::optional<std::string> {
        auto found = sections.find(tag);
        if (found == sections.end()) return std::nullopt;
        return std::move(found->second);
    };
    std::optional<std::string> name = take(NAME_TAG), content = take(CONTENT_TAG),
                               settings = take(SETTINGS_TAG);
    if (!name || !content || !settings) {
        Refuse(std::string("has no level ") + (!name ? "name" : !content ? "content" : "settings"));
    }
    return {std::move(*name), std::move(*content), std::move(*settings), take(VERDICT_TAG)};
}

std::string_view LevelCode::CodeOfText(std::string_view text) {
    const size_t mark = text.find(LINK_MARK);
    if (mark != std::string_view::npos) text.remove_prefix(mark + LINK_MARK.size());
    constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    // npos is the largest size_t, so min picks whichever end comes first, and the whole rest when
    // there is neither: "x#lv=abc&d=1" gives "abc".
    return text.substr(0, std::min(text.find_first_of(WHITE_SPACE), text.find('&')));
}

std::string LevelCode::Link(std::string_view pageAddress, std::string_view code) {
    // An old fragment is cut off first, so an address that already carries a code does not end up
    // with two marks.
    return std::string(pageAddress.substr(0, pageAddress.find('#'))) + std::string(LINK_MARK) +
           std::string(code);
}

}  // namespace Level
