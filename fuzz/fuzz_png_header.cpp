// The PNG header reader on arbitrary bytes, as a picture file's first bytes: a size it gives is
// within 1 to 2^31 - 1 on each side, and only the first PNG_HEADER_BYTES bytes decide it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/graphics/png_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Engine::PngSize> read = Engine::ReadPngSize(bytes);
    if (read && (read->Width < 1 || read->Height < 1)) std::abort();
    if (read && bytes.size() < Engine::PNG_HEADER_BYTES) std::abort();
    const std::optional<Engine::PngSize> head =
        Engine::ReadPngSize(bytes.substr(0, Engine::PNG_HEADER_BYTES));
    if (read.has_value() != head.has_value()) std::abort();
    if (read && (read->Width != head->Width || read->Height != head->Height)) std::abort();
    return 0;
}
