/*
 * Checks that Deflate and Inflate undo each other, that Inflate keeps to the caller's limit on
 * output, and that Crc32 gives known values. Failures arrive as exceptions, which FailureOf turns
 * into a kind that can be compared.
 */
#include "engine/compress/deflate.h"

#include <gtest/gtest.h>

namespace {

using Engine::InflateError;

InflateError::Kind FailureOf(std::string_view deflated, size_t maxBytes) {
    try {
        Engine::Inflate(deflated, maxBytes);
    } catch (const InflateError& error) {
        return error.What();
    }
    // Reached when nothing was thrown. The failure is recorded here because the value returned
    // next could match what the caller expects.
    ADD_FAILURE() << "inflated";
    return InflateError::Kind::Damaged;
}

TEST(Deflate, RoundTripsTextBinaryAndEmptyInputWithinAnExactCap) {
    std::string binary;
    for (uint32_t i = 0; i < 300000; ++i) binary += static_cast<char>((i * 7919u) >> 3);
    for (const std::string& bytes : {std::string(), std::string("0;0;0\r\n10;10;2\r\n"), binary}) {
        const std::string packed = Engine::Deflate(bytes);
        // The limit is inclusive: output of exactly that size passes, and one byte less is
        // TooLarge.
        EXPECT_EQ(Engine::Inflate(packed, bytes.size()), bytes);
        if (!bytes.empty()) {
            EXPECT_EQ(FailureOf(packed, bytes.size() - 1), InflateError::Kind::TooLarge);
        }
    }
}

TEST(Deflate, ABombStopsAtTheCapAndABrokenStreamIsDamaged) {
    // 64 MiB of spaces pack into under 100,000 bytes, so the packed size says little about the
    // output.
    const std::string bomb = Engine::Deflate(std::string(64 << 20, ' '));
    EXPECT_LT(bomb.size(), 100000u);
    EXPECT_EQ(FailureOf(bomb, 1 << 20), InflateError::Kind::TooLarge);

    const std::string packed = Engine::Deflate("a level of a few cells, a level of a few cells");
    EXPECT_EQ(FailureOf(packed.substr(0, packed.size() - 2), 1000), InflateError::Kind::Damaged);
    EXPECT_EQ(FailureOf(packed + "x", 1000), InflateError::Kind::Damaged) << "trailing bytes";
    EXPECT_EQ(FailureOf("\xff\xff\xff", 1000), InflateError::Kind::Damaged);
}

TEST(Deflate, Crc32IsTheCheckValueOfIso3309) {
    EXPECT_EQ(Engine::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Engine::Crc32(""), 0u);
}

}  // namespace
