/*
 * Drives the audio player over a headless audio service, in a world stepped by hand at 60 frames a
 * second, so lengths of clips are counted in frames and not waited for. Effects are followed by
 * the move of their sources from the playing list to the available one and back. Music is followed
 * through a source found on the player's own object. The settings store is opened before a test
 * first asks for the player, because the player takes its stored music switch from there.
 */
#include "game_audio/audio_player.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "game_core/stored_keys.h"

using namespace Skipmoor;
using Engine::AudioClip;

namespace {

struct AudioPlayerTest : ::testing::Test {
    AudioPlayerTest() {
        Engine::Settings::Open(folder.Path() / "settings");
        world.AddService(Engine::CreateAudioService(Engine::AudioOutput::Headless));
    }
    ~AudioPlayerTest() override { Engine::Settings::Close(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(1.0 / 60.0);
    }
    Engine::AudioSource& Music() {
        std::vector<Engine::AudioSource*> sources;
        AudioPlayer::Instance().Owner().CollectComponents(sources, true);
        return *sources.front();
    }
    // Declared before the world and so destroyed after it; the store inside the folder is closed
    // by the destructor's body before either goes.
    Engine::TemporaryFolder folder;
    Engine::World world;
};

TEST_F(AudioPlayerTest, NoClipTakesNoSource) {
    AudioPlayer& player = AudioPlayer::Instance();
    player.PlaySfx(nullptr);
    EXPECT_TRUE(player.AvailableSources().empty());
    EXPECT_TRUE(player.PlayingSources().empty());
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

TEST_F(AudioPlayerTest, PoolGrowsToTheEffectsHeardAtOnceAndReusesTheFirstBack) {
    AudioPlayer& player = AudioPlayer::Instance();
    auto blip = AudioClip::Silence("blip", 0.05);
    for (int i = 0; i < 3; ++i) player.PlaySfx(blip);
    ASSERT_EQ(player.PlayingSources().size(), 3u);
    // Kept as a bare address, only to be compared once the source has gone back and been taken
    // again.
    Engine::AudioSource* first = player.PlayingSources().front().Get();
    Frames(5);  // 0.083 s: the 0.05 s effects have ended, and their sources are back
    EXPECT_TRUE(player.PlayingSources().empty());
    ASSERT_EQ(player.AvailableSources().size(), 3u);
    player.PlaySfx(blip);
    EXPECT_EQ(player.PlayingSources().front().Get(), first);
    EXPECT_EQ(player.AvailableSources().size(), 2u);
}

TEST_F(AudioPlayerTest, AShortEffectsSourceIsBackWithinAFrameOfItsEnd) {
    AudioPlayer& player = AudioPlayer::Instance();
    // Three frames long: the bound of 4 below allows one frame of delay, and the cap of 10 makes a
    // source that never comes back fail the test instead of hanging it.
    player.PlaySfx(AudioClip::Silence("tick", 3.0 / 60.0));
    int frames = 0;
    while (!player.PlayingSources().empty() && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, 4);
    EXPECT_EQ(player.AvailableSources().size(), 1u);
}

TEST_F(AudioPlayerTest, MusicPlaysOnForTheSameClipAndRestartsAfterAStop) {
    AudioPlayer& player = AudioPlayer::Instance();
    auto c = AudioClip::Silence("c", 10.0);
    auto d = AudioClip::Silence("d", 0.5);
    player.PlayBgm(c, true);
    Frames(30);
    // Moved off its level by hand, so the 0.4 read below can only have been set by the second
    // PlayBgm.
    Music().SetVolume(1.0f);
    player.PlayBgm(c, true);
    EXPECT_FLOAT_EQ(Music().Volume(), 0.4f);
    EXPECT_TRUE(Music().IsPlaying());
    player.StopBgm();
    EXPECT_FALSE(Music().IsPlaying());
    // The clip is still the same one, so the player must also look at whether it was stopped, not
    // at the clip alone.
    player.PlayBgm(c, true);
    EXPECT_TRUE(Music().IsPlaying());
    player.PlayBgm(d, false);
    EXPECT_EQ(Music().Clip(), d);
    EXPECT_FALSE(Music().Loop());
    Frames(40);  // d lasts half a second and plays once
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(AudioPlayerTest, MusicAndSoundSwitchesAreRemembered) {
    AudioPlayer::SetMusicOn(false);
    EXPECT_FALSE(Engine::Audio::MusicEnabled());
    EXPECT_EQ(Engine::Settings::GetInt(StoredKeys::MUSIC_OFF), 1);
    // Changes the engine's switch but not the stored one; the false read after Instance() must
    // then come from the store.
    Engine::Audio::SetMusicEnabled(true);
    AudioPlayer::Instance();  // a new run reads the stored switch
    EXPECT_FALSE(Engine::Audio::MusicEnabled());
    AudioPlayer::SetMusicOn(true);
    EXPECT_TRUE(Engine::Audio::MusicEnabled());
}

}  // namespace
