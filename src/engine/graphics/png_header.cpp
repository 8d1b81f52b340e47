/*
 * Checks the fixed first 16 bytes of a PNG, then reads its width and height from the 8 after them.
 */
#include "engine/graphics/png_header.h"

#include <cstdint>

namespace Engine {
namespace {

constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
// The explicit length is needed because the text begins with zero bytes.
constexpr std::string_view HEADER_CHUNK{"\0\0\0\x0dIHDR", 8};  // its length, 13, and its type

// Most significant byte first: 0, 0, 1, 0 gives 256. The cast stops bytes above 127 from
// sign-extending.
uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<PngSize> ReadPngSize(std::string_view bytes) {
    if (bytes.size() < PNG_HEADER_BYTES || bytes.substr(0, 8) != SIGNATURE ||
        bytes.substr(8, 8) != HEADER_CHUNK)
        return std::nullopt;
    const uint32_t width = BigEndian(bytes, 16);
    const uint32_t height = BigEndian(bytes, 20);
    constexpr uint32_t LARGEST = INT32_MAX;
    if (width == 0 || height == 0 || width > LARGEST || height > LARGEST) return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace Engine
