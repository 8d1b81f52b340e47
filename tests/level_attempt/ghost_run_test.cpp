// A ghost's bytes give back the run they were made of, and bytes that are not a whole ghost of
// this version are refused with a line saying why, never read as another run.
#include "level_attempt/ghost_run.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/compress/deflate.h"

using namespace Skipmoor::Attempts;
using namespace std::string_literals;

namespace {

// Places on the thousandths that a ghost keeps.
GhostRun SomeRun() {
    GhostRun run;
    for (int i = 0; i < 300; ++i)
        run.Add({0.125f * static_cast<float>(i), -2.5f + 0.25f * static_cast<float>(i % 9),
                 i % 50 > 25, static_cast<uint8_t>(i % 4), static_cast<uint8_t>(i % 7)});
    return run;
}

TEST(GhostRunTest, RoundTripsEveryFrameExactlyAndKeepsTenMinutesAtMost) {
    const GhostRun run = SomeRun();
    const std::string bytes = run.Encode();
    EXPECT_EQ(GhostRun::Decode(bytes), run);
    EXPECT_LT(bytes.size(), run.Frames.size() * 2) << "under two bytes a frame";
    EXPECT_EQ(GhostRun::Decode(GhostRun{}.Encode()), GhostRun{}) << "an empty run";

    GhostRun full;
    for (size_t i = 0; i < GhostRun::MAX_FRAMES + 5; ++i) full.Add({});
    EXPECT_EQ(full.Frames.size(), GhostRun::MAX_FRAMES);

    GhostRun far;
    far.Add({1.0e9f, std::numeric_limits<float>::quiet_NaN(), false, 0, 0});
    far.Add({0.0004f, -1.0e9f, false, 0, 0});
    const GhostRun kept = GhostRun::Decode(far.Encode());
    ASSERT_EQ(kept.Frames.size(), 2u);
    EXPECT_EQ(kept.Frames[0].X, GhostRun::PLACE_LIMIT);
    EXPECT_EQ(kept.Frames[0].Y, 0.0f) << "no place is kept as the origin";
    EXPECT_EQ(kept.Frames[1].X, 0.0f);
    EXPECT_EQ(kept.Frames[1].Y, -GhostRun::PLACE_LIMIT);
}

TEST(GhostRunTest, DamagedBytesAreRefusedWithTheReason) {
    const std::string good = SomeRun().Encode();
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    std::string newer = good;
    newer[3] = 2;
    // Frames whose checksum holds but that end within a frame, or step past every place.
    auto withFrames = [](const std::string& body) {
        std::string bytes = "SKG\x01";
        const uint32_t crc = Engine::Crc32(body);
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((crc >> (8 * i)) & 0xFF);
        return bytes + Engine::Deflate(body);
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a ghost"},
        {"PNG\x01....", "not a ghost"},
        {good.substr(0, 7), "not a ghost"},
        {newer, "another version (2)"},
        {good.substr(0, good.size() - 3), "cannot be read"},
        {flipped, ""},
        {good + "tail", "cannot be read"},
        {withFrames("\x02\x02\x00"s), "damaged"},
        {withFrames("\xff\xff\xff\xff\x7f\x00\x00\x00\x00"s), "damaged"},
        {withFrames("\xff\xff\xff\xff\xff\xff\x01\x00\x00\x00\x00"s), "damaged"},
    };
    for (const auto& [bytes, reason] : cases) {
        try {
            GhostRun::Decode(bytes);
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (const GhostError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
