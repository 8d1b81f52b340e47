/*
 * Builds PNG headers byte by byte and checks that the size is read from them, or that nothing is
 * returned when the header is cut, foreign or declares an unusable size.
 */
#include "engine/graphics/png_header.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Testing {
namespace {

// A PNG signature and IHDR chunk declaring width x height.
std::string Header(uint32_t width, uint32_t height) {
    // The length is given because the literal contains zero bytes, at which the string would
    // otherwise end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>(value >> shift));
    // High byte first, as PNG stores numbers: 1024 becomes 0, 0, 4, 0.
    return bytes;
}

TEST(PngHeaderTest, ReadsTheDeclaredSizeAndRefusesWhatIsNotAPngHeader) {
    std::optional<PngSize> size = ReadPngSize(Header(1024, 1536) + "rest of the file");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->Width, 1024);
    EXPECT_EQ(size->Height, 1536);

    std::string otherChunk = Header(4, 4);
    otherChunk[12] = 'X';
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    const Case refused[] = {
        {"empty", ""},
        {"cut inside the size", Header(4, 4).substr(0, 23)},
        {"another format", "GIF89a" + Header(4, 4).substr(6)},
        {"not the header chunk first", otherChunk},
        {"no width", Header(0, 4)},
        {"no height", Header(4, 0)},
        {"wider than an int", Header(0x80000000u, 4)},
    };
    for (const Case& c : refused) EXPECT_FALSE(ReadPngSize(c.Bytes)) << c.Name;
}

}  // namespace
}  // namespace Engine::Testing
