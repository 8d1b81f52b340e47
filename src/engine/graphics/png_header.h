#pragma once
// The size a PNG file declares in its header (the IHDR chunk right after the signature), read
// without decoding the picture: the first PNG_HEADER_BYTES bytes of the file are enough.
#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

inline constexpr size_t PNG_HEADER_BYTES = 24;

struct PngSize {
    int Width = 0;
    int Height = 0;
};

// The width and height of the PNG whose file starts with bytes; nullopt when the bytes are not
// a PNG signature and IHDR chunk, or declare a size of 0 or beyond 2^31 - 1 on either side.
std::optional<PngSize> ReadPngSize(std::string_view bytes);

}  // namespace Engine
