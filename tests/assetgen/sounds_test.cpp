#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "asset_files.h"

using namespace AssetTest;

namespace {

const char* const EFFECTS[] = {"Jump",     "Coin",          "Treasure",    "ExtraLife",
                               "GoalItem", "EnemyDefeated", "PlayerLoses", "PlayerWins",
                               "Sign",     "Click",         "Locked"};
constexpr int RATE = 44100;
constexpr int FULL = 32767;

bool IsMusic(const std::string& path) { return path.rfind("Music/", 0) == 0; }

int Peak(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// The largest step between neighbouring samples in [from, to).
int LargestStep(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from; i + 1 < to; ++i)
        largest = std::max(largest, std::abs(s[i + 1] - s[i]));
    return largest;
}

}  // namespace

TEST(Sounds, ManifestListsEveryEffectAndTheMusic) {
    const Manifest manifest = ReadManifest(AssetDir());
    auto listed = [&](const std::string& path) {
        return std::any_of(manifest.Sounds.begin(), manifest.Sounds.end(),
                           [&](const ManifestSound& s) { return s.Path == path; });
    };
    for (const char* effect : EFFECTS) {
        EXPECT_TRUE(listed(std::string("Sounds/") + effect + ".wav")) << effect;
    }
    EXPECT_TRUE(listed("Music/Level.wav"));
    EXPECT_TRUE(listed("Music/Title.wav"));
}

TEST(Sounds, EveryListedSoundIsAudible16BitMonoAt44100) {
    const Manifest manifest = ReadManifest(AssetDir());
    ASSERT_FALSE(manifest.Sounds.empty());
    for (const ManifestSound& sound : manifest.Sounds) {
        SCOPED_TRACE(sound.Path);
        const Wav wav = LoadWav(sound.Path);
        EXPECT_EQ(wav.Format, 1);
        EXPECT_EQ(wav.Channels, 1);
        EXPECT_EQ(wav.SampleRate, RATE);
        EXPECT_EQ(wav.BitsPerSample, 16);
        EXPECT_EQ(wav.Samples.size(), sound.Samples);
        EXPECT_GT(Peak(wav.Samples), FULL / 2) << "too quiet";
        const double seconds = static_cast<double>(wav.Samples.size()) / RATE;
        if (IsMusic(sound.Path)) {
            EXPECT_GE(seconds, 15.0);
        } else {
            EXPECT_GT(seconds, 0.02);
            EXPECT_LT(seconds, 3.0);
        }
    }
    EXPECT_GE(LoadWav("Music/Level.wav").Samples.size(), 30u * RATE);
}

TEST(Sounds, EffectsStartAndEndInSilence) {
    for (const char* effect : EFFECTS) {
        const Wav wav = LoadWav(std::string("Sounds/") + effect + ".wav");
        ASSERT_FALSE(wav.Samples.empty()) << effect;
        EXPECT_LT(std::abs(wav.Samples.front()), FULL / 50) << effect << " starts with a click";
        EXPECT_LT(std::abs(wav.Samples.back()), FULL / 50) << effect << " ends with a click";
    }
}

TEST(Sounds, MusicLoopsWithoutAClick) {
    for (const char* path : {"Music/Level.wav", "Music/Title.wav"}) {
        const Wav wav = LoadWav(path);
        const std::vector<std::int16_t>& s = wav.Samples;
        ASSERT_GT(s.size(), 4096u) << path;
        // Played in a loop, the last sample is followed by the first. That step must be no
        // larger than the signal's own steps just before it, at the end of the last bar where
        // no note starts: a cut note or a jump in level shows up as a step well above them.
        const int seam = std::abs(s.front() - s.back());
        const int before = LargestStep(s, s.size() - 512, s.size());
        EXPECT_LE(seam, before) << path << ": step of " << seam << " at the loop point, " << before
                                << " at most just before it";
        // The loop does not fade to silence at its end: the music carries on through the seam.
        EXPECT_GT(LargestStep(s, s.size() - 512, s.size()), 16) << path;
    }
}
