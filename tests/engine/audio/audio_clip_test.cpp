/*
 * Tests of sound clips, from the bytes of a WAV header up to the audio service that shares the
 * loaded clips. WavBuilder chains chunk writers, so a table row can spell out a small file, whole
 * or damaged, and ReadWavFormat answers with a format or an error text. The fixture points the
 * resource root at a temporary folder, where a file has to be written before AudioClip::Load looks
 * for it. Silence supplies both clips in memory and the content of files on disk.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/headless_audio.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"
#include "engine/util/temporary_folder.h"

using namespace Engine;

namespace {

// A WAV file put together chunk by chunk.
struct WavBuilder {
    std::vector<uint8_t> bytes;

    WavBuilder& Tag(std::string_view tag) {
        bytes.insert(bytes.end(), tag.begin(), tag.end());
        return *this;
    }
    WavBuilder& U16(uint32_t value) {
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
        return *this;
    }
    WavBuilder& U32(uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    // The RIFF size stays 0, yet files that start this way are expected to be read: the length has
    // to come from the data chunk, not from this field.
    WavBuilder& Riff() { return Tag("RIFF").U32(0).Tag("WAVE"); }
    // A frame size left at -1 is worked out: 2 channels of 24 bits give 6 bytes. Where bits do not
    // fill whole bytes the caller passes one, since 1 channel of 12 bits would divide down to 1.
    WavBuilder& Format(uint16_t tag, int channels, int rate, int bits, int blockAlign = -1) {
        if (blockAlign < 0) blockAlign = channels * bits / 8;
        return Tag("fmt ")
            .U32(16)
            .U16(tag)
            .U16(channels)
            .U32(rate)
            .U32(rate * blockAlign)
            .U16(blockAlign)
            .U16(bits);
    }
    // The 40 bytes are the 16 of a plain format, 2 for the extension's length and the 22 it
    // announces: 2 of valid bits, 4 of speaker mask and a 16-byte GUID. The real format tag is the
    // GUID's first two bytes, so subFormat comes last.
    WavBuilder& Extensible(uint16_t subFormat, int channels, int rate, int bits) {
        int blockAlign = channels * bits / 8;
        Tag("fmt ")
            .U32(40)
            .U16(0xFFFE)
            .U16(channels)
            .U32(rate)
            .U32(rate * blockAlign)
            .U16(blockAlign)
            .U16(bits)
            .U16(22)
            .U16(bits)
            .U32(0)
            .U16(subFormat);
        bytes.resize(bytes.size() + 14, 0);  // the rest of the GUID
        return *this;
    }
    // RIFF chunks start at even offsets, so an odd body gets a pad byte that the size field does
    // not count: size 3 adds 4 bytes. A reader that skipped just 3 would look for the next tag one
    // byte early.
    WavBuilder& Chunk(std::string_view tag, uint32_t size) {
        Tag(tag).U32(size);
        bytes.resize(bytes.size() + size + (size & 1), 0);
        return *this;
    }
    // A data chunk that says it holds claimed bytes but holds present ones.
    WavBuilder& Data(uint32_t claimed, uint32_t present) {
        Tag("data").U32(claimed);
        bytes.resize(bytes.size() + present, 0);
        return *this;
    }
};

TEST(WavFormatTest, ReadsTheLengthFromTheHeader) {
    struct Case {
        const char* name;
        WavBuilder wav;
        int channels, rate, bits;
        double seconds;
    };
    // Seconds are whole frames over the rate. The 24-bit row has 3000 / 6 = 500 frames at 1000 a
    // second, so 0.5. The row cut short is measured by the 100 bytes present, not by its claim: 50
    // frames at 100 a second. The odd byte of 101 is dropped, which gives 50 frames again.
    const Case cases[] = {
        {"16-bit mono", WavBuilder().Riff().Format(1, 1, 8000, 16).Data(16000, 16000), 1, 8000, 16,
         1.0},
        {"24-bit stereo", WavBuilder().Riff().Format(1, 2, 1000, 24).Data(3000, 3000), 2, 1000, 24,
         0.5},
        {"float", WavBuilder().Riff().Format(3, 1, 100, 32).Data(100, 100), 1, 100, 32, 0.25},
        {"extensible PCM", WavBuilder().Riff().Extensible(1, 2, 100, 16).Data(400, 400), 2, 100, 16,
         1.0},
        {"odd chunk before", WavBuilder().Riff().Chunk("LIST", 3).Format(1, 1, 10, 8).Data(5, 5), 1,
         10, 8, 0.5},
        {"data cut short", WavBuilder().Riff().Format(1, 1, 100, 16).Data(0xFFFFFFFF, 100), 1, 100,
         16, 0.5},
        {"half a frame", WavBuilder().Riff().Format(1, 1, 100, 16).Data(101, 101), 1, 100, 16, 0.5},
    };
    for (const Case& c : cases) {
        std::string error;
        auto format = ReadWavFormat(c.wav.bytes, c.wav.bytes.size(), error);
        ASSERT_TRUE(format) << c.name << ": " << error;
        EXPECT_EQ(format->Channels, c.channels) << c.name;
        EXPECT_EQ(format->SampleRate, c.rate) << c.name;
        EXPECT_EQ(format->BitsPerSample, c.bits) << c.name;
        EXPECT_DOUBLE_EQ(format->Seconds(), c.seconds) << c.name;
    }
}

TEST(WavFormatTest, RefusesWhatItCannotPlayWithAReason) {
    struct Case {
        const char* name;
        WavBuilder wav;
        const char* reason;
    };
    // The wrong frame size is 2 where 2 channels of 16 bits need 4. In the last row the chunk's
    // body starts at byte 20, and 20 + 0xFFFFFFF0 wraps round to 4 in 32 bits: a reader that added
    // that way would go backwards in the file.
    const Case cases[] = {
        {"empty", WavBuilder(), "not a RIFF WAVE"},
        {"other RIFF", WavBuilder().Tag("RIFF").U32(0).Tag("AVI "), "not a RIFF WAVE"},
        {"samples first", WavBuilder().Riff().Data(4, 4).Format(1, 1, 100, 16),
         "before their format"},
        {"ADPCM", WavBuilder().Riff().Format(2, 1, 100, 4, 256).Data(4, 4), "not plain PCM"},
        {"12-bit", WavBuilder().Riff().Format(1, 1, 100, 12, 2).Data(4, 4), "not plain PCM"},
        {"no channels", WavBuilder().Riff().Format(1, 0, 100, 16, 2).Data(4, 4), "inconsistent"},
        {"wrong frame size", WavBuilder().Riff().Format(1, 2, 100, 16, 2).Data(4, 4),
         "inconsistent"},
        {"short format", WavBuilder().Riff().Chunk("fmt ", 8).Data(4, 4), "too short"},
        {"no data", WavBuilder().Riff().Format(1, 1, 100, 16), "no sample data"},
        {"chunk past the end", WavBuilder().Riff().Tag("fmt ").U32(0xFFFFFFF0).U16(1),
         "no sample data"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadWavFormat(c.wav.bytes, c.wav.bytes.size(), error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// The resource root is shared by the whole process, so each test sets its own and puts it back.
// The folder is a member, so it exists before the constructor's body runs and until after the
// destructor's.
struct AudioClipTest : ::testing::Test {
    AudioClipTest() {
        Resources::SetRoot(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Sounds");
    }
    ~AudioClipTest() override { Resources::SetRoot("assets"); }
    void Write(const std::string& name, std::span<const uint8_t> bytes) {
        std::ofstream out(folder.Path() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Engine::TemporaryFolder folder;
};

TEST_F(AudioClipTest, LoadsAWavByPathWithoutExtensionAndSharesTheLiveClip) {
    Write("Sounds/Coin.wav", AudioClip::Silence("made", 0.5)->Bytes());
    auto clip = AudioClip::Load("Sounds/Coin");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Sounds/Coin");
    EXPECT_NEAR(clip->Length(), 0.5, 1e-4);
    EXPECT_EQ(clip->File(), folder.Path() / "Sounds/Coin.wav");
    // A clip from a file names the file and keeps no bytes; one from Silence is the reverse, with
    // bytes and an empty path.
    EXPECT_TRUE(clip->Bytes().empty());
    EXPECT_EQ(AudioClip::Load("Sounds/Coin"), clip);
}

TEST_F(AudioClipTest, AMissingSoundIsSaidOnceAndABrokenOneSaysWhy) {
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load("Sounds/Nothing"));
    EXPECT_FALSE(AudioClip::Load("Sounds/Nothing"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Sound 'Sounds/Nothing' is not in " + folder.Path().string()));

    const uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
    Write("Sounds/Broken.wav", text);
    EXPECT_FALSE(AudioClip::Load("Sounds/Broken"));
    EXPECT_TRUE(log.Contains("Sound 'Sounds/Broken'"));
    EXPECT_TRUE(log.Contains("not a RIFF WAVE file"));

    EXPECT_FALSE(AudioClip::Load("../Sounds/Coin"));  // refused by the resource store

    // Something in a sound's place that is not a regular file is refused, and said.
    std::filesystem::create_directories(folder.Path() / "Sounds");
    // The link has a sound's name but leads to a device that yields bytes without end, so the kind
    // of file has to be settled before its content is read.
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "Sounds/Zero.wav");
    log.Clear();
    EXPECT_FALSE(AudioClip::Load("Sounds/Zero"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Zero.wav refused: it is not a regular file"));
}

TEST_F(AudioClipTest, TheAudioServiceKeepsClipsFromOneLevelToTheNext) {
    Write("Sounds/Coin.wav", AudioClip::Silence("made", 0.5)->Bytes());
    HeadlessAudio audio;
    // Nothing in the test owns the clip after this statement, as a weak pointer does not keep it
    // alive. If it is still there below, the service holds it.
    std::weak_ptr<const AudioClip> first = audio.LoadClip("Sounds/Coin");
    // The level that held the clip is gone, and so is the file: the next level gets the same
    // clip without reading anything.
    std::filesystem::remove(folder.Path() / "Sounds/Coin.wav");
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(audio.LoadClip("Sounds/Coin"), first.lock());

    // A sound that is missing or broken is said once, however many levels ask for it.
    LogCapture log;
    const uint8_t text[] = {'h', 'e', 'l', 'l', 'o'};
    Write("Sounds/Cracked.wav", text);
    for (int level = 0; level < 2; ++level) {
        EXPECT_FALSE(audio.LoadClip("Sounds/Absent"));
        EXPECT_FALSE(audio.LoadClip("Sounds/Cracked"));
    }
    EXPECT_EQ(log.Count("Sound 'Sounds/Absent' is not in"), 1);
    EXPECT_EQ(log.Count("Sound 'Sounds/Cracked'"), 1);
}

TEST(AudioClipSilenceTest, MakesAPlayableWavOfTheAskedLength) {
    auto clip = AudioClip::Silence("Beat", 0.25);
    std::string error;
    auto format = ReadWavFormat(clip->Bytes(), clip->Bytes().size(), error);
    ASSERT_TRUE(format) << error;
    EXPECT_NEAR(format->Seconds(), 0.25, 1e-4);  // to the nearest sample
    EXPECT_EQ(clip->Length(), format->Seconds());
    EXPECT_TRUE(clip->File().empty());
    // A length below zero or not a number gives an empty clip, while one too large to build
    // throws.
    EXPECT_EQ(AudioClip::Silence("None", -1.0)->Length(), 0.0);
    EXPECT_EQ(AudioClip::Silence("NaN", std::nan(""))->Length(), 0.0);
    EXPECT_THROW(AudioClip::Silence("Huge", 1e9), std::invalid_argument);
}

}  // namespace
