/*
 * Turns bytes into 6-bit characters and back: both directions shift input into the low end of a
 * bit buffer and take output from the top of the bits still waiting. The decoding table is built
 * from the alphabet at compile time, so the two directions cannot disagree.
 */
#include "engine/compress/base64url.h"

#include <array>
#include <cstdint>

namespace Engine {

namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int8_t NOT_IN_ALPHABET = -1;

constexpr std::array<int8_t, 256> DecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(NOT_IN_ALPHABET);
    for (size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int8_t>(i);
    }
    return table;
}
constexpr std::array<int8_t, 256> DECODE = DecodeTable();

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int count = 0;
    for (char byte : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += ALPHABET[(bits >> count) & 0x3f];
        }
    }
    // One leftover byte leaves 2 bits and two leave 4, filled with zeros on the right: "A" (0x41)
    // gives Q, then 01 becomes 010000, again Q.
    if (count > 0) text += ALPHABET[(bits << (6 - count)) & 0x3f];
    return text;
}

bool IsBase64UrlCharacter(char c) {
    return DECODE[static_cast<unsigned char>(c)] != NOT_IN_ALPHABET;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    // A lone last character carries 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int8_t value = DECODE[static_cast<unsigned char>(c)];
        if (value == NOT_IN_ALPHABET) return std::nullopt;
        bits = ((bits << 6) | static_cast<uint32_t>(value)) & 0xffffff;
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xff);
        }
    }
    // "QQ" leaves four zero bits after the A; "QR" leaves 0001 and is refused.
    if ((bits & ((1u << count) - 1)) != 0) return std::nullopt;
    return bytes;
}

}  // namespace Engine
