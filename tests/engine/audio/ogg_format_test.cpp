/*
 * Tests of how the length of an Ogg Vorbis file is found without decoding it. OggBuilder writes
 * pages whose granule is the count of samples up to their end. ReadOggVorbisFormat takes channels
 * and rate from the first bytes of the file and the length from the last page in its tail, and
 * both may be the same bytes. The final test goes through AudioClip::Load, with the resource root
 * set to a temporary folder first and put back at the end.
 */
#include "engine/audio/ogg_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>
#include <vector>

#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/temporary_folder.h"

using namespace Engine;

namespace {

// An Ogg stream put together page by page (checksums are not read, so they stay 0).
struct OggBuilder {
    std::vector<uint8_t> bytes;

    OggBuilder& Page(uint64_t granule, const std::vector<uint8_t>& body) {
        std::string_view capture = "OggS";
        bytes.insert(bytes.end(), capture.begin(), capture.end());
        bytes.push_back(0);  // version
        bytes.push_back(0);  // flags
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(granule >> (8 * i)));
        bytes.resize(bytes.size() + 12, 0);  // serial, sequence, checksum
        // Lacing values add up to the body's size, and one below 255 ends the packet: 300 bytes
        // give 255 and 45, while 510 give 255, 255 and 0. Their count is stored in one byte, so a
        // body can have at most 65,024 bytes.
        std::vector<uint8_t> lacing(body.size() / 255, 255);
        lacing.push_back(static_cast<uint8_t>(body.size() % 255));
        bytes.push_back(static_cast<uint8_t>(lacing.size()));
        bytes.insert(bytes.end(), lacing.begin(), lacing.end());
        bytes.insert(bytes.end(), body.begin(), body.end());
        return *this;
    }
    // The first page: a Vorbis identification header.
    OggBuilder& Identification(int channels, uint32_t rate, std::string_view magic = "vorbis") {
        // The fields end at byte 16: type 1, name 6, version 4, channels 1 and rate 4. Another
        // name has to have six letters too, or channels and rate would move.
        std::vector<uint8_t> packet = {1};
        packet.insert(packet.end(), magic.begin(), magic.end());
        packet.resize(packet.size() + 4, 0);  // Vorbis version
        packet.push_back(static_cast<uint8_t>(channels));
        for (int i = 0; i < 4; ++i) packet.push_back(static_cast<uint8_t>(rate >> (8 * i)));
        packet.resize(30, 0);  // bitrates, block sizes, framing
        return Page(0, packet);
    }
    OggBuilder& Audio(uint64_t granule, size_t size = 300) {
        // Audio bytes that look like a page header, as compressed data may.
        std::vector<uint8_t> body(size, 0x55);
        std::string_view fake = "OggS";
        // A search for the last "OggS" meets this one before the real header, so a match alone
        // does not prove a page. The size has to be at least 14 for the copy to fit.
        std::copy(fake.begin(), fake.end(), body.begin() + 10);
        return Page(granule, body);
    }
};

std::optional<WavFormat> Read(const OggBuilder& ogg, std::string& error) {
    return ReadOggVorbisFormat(ogg.bytes, ogg.bytes, error);
}

}  // namespace

TEST(OggFormatTest, ReadsChannelsRateAndTheLastPagesLength) {
    // The last page counts: 88200 / 44100 is 2 seconds, where the page before it would give 0.5.
    OggBuilder ogg = OggBuilder().Identification(2, 44100).Audio(22050).Audio(88200, 600);
    std::string error;
    auto format = Read(ogg, error);
    ASSERT_TRUE(format) << error;
    EXPECT_EQ(format->Channels, 2);
    EXPECT_EQ(format->SampleRate, 44100);
    EXPECT_EQ(format->BitsPerSample, 16);
    EXPECT_DOUBLE_EQ(format->Seconds(), 2.0);

    // Head and tail of a long file are different bytes; the tail begins inside the page before
    // the last (an Ogg page is at most 65,307 bytes: the tail read of 64 KiB holds a whole one).
    std::vector<uint8_t> tail(ogg.bytes.end() - 700, ogg.bytes.end());
    // The last page takes 27 bytes of header, 3 of lacing and 600 of body, 630 in all. The tail of
    // 700 therefore starts with 70 bytes from the middle of the page before.
    format = ReadOggVorbisFormat(ogg.bytes, tail, error);
    ASSERT_TRUE(format) << error;
    EXPECT_EQ(format->Frames, 88200u);
}

TEST(OggFormatTest, RefusesWhatItCannotTimeWithAReason) {
    OggBuilder truncated = OggBuilder().Identification(1, 8000).Audio(8000);
    // One byte less makes the last page run past the end of the file. The first page is still
    // whole, but its granule of 0 must not pass for a length.
    truncated.bytes.pop_back();
    // A granule with all bits set means in Ogg that no packet ends on the page, so it is not a
    // count of samples.
    OggBuilder noGranule = OggBuilder().Identification(1, 8000).Audio(~uint64_t{0});
    struct Case {
        const char* name;
        OggBuilder ogg;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", OggBuilder(), "not an Ogg file"},
        {"a WAV", OggBuilder{{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}}, "not an Ogg"},
        {"Opus", OggBuilder().Identification(1, 8000, "opushd").Audio(10), "not a Vorbis"},
        {"short header", OggBuilder().Page(0, {1, 'v', 'o'}).Audio(10), "not a Vorbis"},
        {"no channels", OggBuilder().Identification(0, 8000).Audio(10), "no channels"},
        {"no rate", OggBuilder().Identification(1, 0).Audio(10), "no channels or no rate"},
        {"last page cut short", truncated, "no page that tells its length"},
        {"no granule at the end", noGranule, "no page that tells its length"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Read(c.ogg, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(OggFormatTest, AClipIsReadFromOggWhenThereIsNoWav) {
    Engine::TemporaryFolder folder;
    Resources::SetRoot(folder.Path());
    std::filesystem::create_directories(folder.Path() / "Music");
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before Load reads it.
        std::ofstream(folder.Path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    write("Music/Title.ogg", OggBuilder().Identification(1, 1000).Audio(3000).bytes);
    auto clip = AudioClip::Load("Music/Title");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->Length(), 3.0);
    EXPECT_EQ(clip->File(), folder.Path() / "Music/Title.ogg");

    LogCapture log;
    write("Music/Broken.ogg", {'O', 'g', 'g'});
    EXPECT_FALSE(AudioClip::Load("Music/Broken"));
    EXPECT_TRUE(log.Contains("not an Ogg file"));
    Resources::SetRoot("assets");
}
