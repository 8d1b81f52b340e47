#pragma once
// A level code: one whole level as a line of text that fits in a link, a chat message or a QR
// code, with no server. It carries the level's name and its two files exactly as the game reads
// them, so a level decodes byte for byte as it was encoded.
//
// The code is base64url (no padding) of the frame
//
//   version (1 byte) | body length (LEB128) | body | CRC-32 of all before it (4 bytes, LE)
//
// and every version keeps that frame: a cut or changed character fails the checksum before
// anything else is read, and a newer code is told apart from a damaged one. In version 1 the
// body is raw DEFLATE of tagged sections, each a tag byte, a LEB128 length and the bytes:
// 'N' the name, 'C' the content text, 'S' the settings text, and the optional 'V' the bot's
// verdict (its JSON). A reader skips a tag it does not know, so later optional sections (a
// maker's ghost) need no new version.
//
//   std::string code = Level::LevelCode::Encode({"First steps", content, settings});
//   Level::SharedLevel level = Level::LevelCode::Decode(code);  // the same three texts
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "level_content/level_errors.h"
#include "level_content/level_loader.h"

namespace Level {

// What a code carries.
struct SharedLevel {
    std::string Name;
    std::string ContentText;
    std::string SettingsText;
    std::optional<std::string> VerdictJson;

    bool operator==(const SharedLevel&) const = default;
};

// A text that is not a code this version reads; the message is one line for the player.
class LevelCodeError : public LevelFormatError {
public:
    using LevelFormatError::LevelFormatError;
};

class LevelCode {
public:
    static constexpr uint8_t VERSION = 1;
    // Room for every cell of a level at the reader's cap written with up to seven characters and
    // its separator; a body that inflates past it is refused before it inflates further.
    static constexpr size_t MAX_INFLATED_BYTES = LevelLoader::LevelLoader::MAX_CELLS * 8;
    // A code longer than any body within the cap could give is refused unread.
    static constexpr size_t MAX_CODE_CHARS = MAX_INFLATED_BYTES * 3 / 2;
    // What the level files of a code are called in the reader's errors.
    static constexpr std::string_view CONTENT_SOURCE = "the level code's LevelContent.txt";
    static constexpr std::string_view SETTINGS_SOURCE = "the level code's LevelSettings.txt";

    // The code of a level; the name must be a safe level name (a LevelCodeError otherwise).
    static std::string Encode(const SharedLevel& level);
    // The level of a code, read by the game's level reader with all its checks and caps: a
    // LevelCodeError for a text that is not a whole code of this version or carries a name the
    // library would refuse, and the reader's own errors for level files it refuses.
    static SharedLevel Decode(std::string_view code);
    // The code in a text a player pasted or a file holds: a link ("...#lv=CODE"), or a code with
    // white space around it.
    static std::string_view CodeOfText(std::string_view text);
    // The link of a code on a page address ("https://host/index.html" + "#lv=" + code).
    static std::string Link(std::string_view pageAddress, std::string_view code);

    // The parts of Encode, for tests that make codes by hand: one section, and the code of a
    // frame of any version around sections.
    static std::string Section(char tag, std::string_view bytes);
    static std::string FrameCode(uint8_t version, std::string_view sections);

    // The sections of a code of any kind in this frame (a level's, a part's): the frame's
    // checks, then the inflated bytes; and those bytes split by tag. A LevelCodeError for a code
    // that is not whole, a section that runs past the end or a tag held twice.
    static std::string SectionsOf(std::string_view code);
    static std::map<char, std::string> SplitSections(std::string_view body);
    // A LEB128 length, written; and read at `at`, which moves past it: nothing when the bytes
    // end first or the length has more groups than a 64-bit count holds.
    static void PutLength(std::string& out, uint64_t length);
    static std::optional<uint64_t> TakeLength(std::string_view bytes, size_t& at);

private:
    static SharedLevel ReadSections(std::string_view body);
};

}  // namespace Level
