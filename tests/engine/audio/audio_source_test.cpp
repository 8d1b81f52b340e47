/*
 * Tests of when a source plays and how loud it is heard, on headless audio whose clock moves by
 * the seconds given to World::Frame. Step runs frames of a fixed length, so each check falls at a
 * known position in the clip. Play needs a clip on the source and an audio service in the world;
 * without either, IsPlaying stays false. The heard volume also depends on switches and group
 * volumes in Audio, which are not part of the world.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/headless_audio.h"
#include "engine/time.h"

using namespace Engine;

namespace {

// Half of the fixture's 0.1 second clip: one frame leaves it playing at its middle, the second
// ends it.
constexpr double FRAME = 0.05;

struct AudioSourceTest : ::testing::Test {
    AudioSourceTest() {
        SceneObject& host = world.CreateObject("Speaker");
        listener = &host.AddComponent<AudioListener>();
        source = &host.AddComponent<AudioSource>();
        source->SetClip(AudioClip::Silence("Blip", 0.1));
    }
    // These settings are static and would carry over into the next test, so all four go back to
    // full.
    ~AudioSourceTest() override {
        Audio::SetMusicEnabled(true);
        Audio::SetSoundEnabled(true);
        Audio::SetGroupVolume(AudioGroup::Music, 1.0f);
        Audio::SetGroupVolume(AudioGroup::Sound, 1.0f);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(FRAME);
    }

    World world;
    // The initializer uses world, so this member has to be declared after it. The world owns the
    // service, and the reference lasts as long as the world does.
    HeadlessAudio& audio = world.AddService(std::make_unique<HeadlessAudio>());
    AudioListener* listener = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, IsPlayingTurnsFalseWhenTheClipEnds) {
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());  // at once, in the frame it started
    Step();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(audio.Position(*source), FRAME, 1e-6);
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    source->Play();
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourceKeepsPlayingRoundAfterRound) {
    source->SetLoop(true);
    source->Play();
    // The running sound keeps the loop setting it started with. Five frames are 0.25 seconds, two
    // full rounds of 0.1 and 0.05 into the third, which is the position expected below.
    source->SetLoop(false);  // taken at the next Play
    Step(5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(audio.Position(*source), 0.05, 1e-6);
    source->Play();
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StopEndsAtOncePlayRestartsAndAnotherClipStops) {
    source->Play();
    Step();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    Step();
    source->Play();
    // Without the restart, the position would be 0.05 here and the next frame would end the clip.
    EXPECT_DOUBLE_EQ(audio.Position(*source), 0.0);
    Step();
    EXPECT_TRUE(source->IsPlaying());

    source->SetClip(source->Clip());  // the same clip plays on
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(AudioClip::Silence("Other", 1.0));
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MutedSourcesPlayOnUnheard) {
    source->SetMute(true);
    source->Play();
    Step();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->AudibleVolume(), 0.0f);
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheHeardVolumeFollowsVolumeMuteSwitchesAndTheListener) {
    AudioSource& music = world.CreateObject("Music").AddComponent<AudioSource>();
    music.SetGroup(AudioGroup::Music);
    source->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.4f);
    EXPECT_FLOAT_EQ(music.AudibleVolume(), 1.0f);

    Audio::SetMusicEnabled(false);
    EXPECT_EQ(music.AudibleVolume(), 0.0f);
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.4f);
    Audio::SetMusicEnabled(true);
    Audio::SetSoundEnabled(false);
    EXPECT_FLOAT_EQ(music.AudibleVolume(), 1.0f);
    EXPECT_EQ(source->AudibleVolume(), 0.0f);
    Audio::SetSoundEnabled(true);

    // A group's volume scales its sources only, clamped like a source's.
    Audio::SetGroupVolume(AudioGroup::Music, 0.5f);
    EXPECT_FLOAT_EQ(music.AudibleVolume(), 0.5f);
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.4f);
    // 9 is cut to 1, so the source's own 0.4 comes through unchanged. A volume that is not a
    // number counts as 0 in the next check.
    Audio::SetGroupVolume(AudioGroup::Sound, 9.0f);
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.4f);
    Audio::SetGroupVolume(AudioGroup::Sound, std::nanf(""));
    EXPECT_EQ(source->AudibleVolume(), 0.0f);
    Audio::SetGroupVolume(AudioGroup::Sound, 1.0f);
    Audio::SetGroupVolume(AudioGroup::Music, 1.0f);

    // Comparisons with NaN are false, so both checks would fail if the source stored it as it
    // came.
    for (float volume : {-1.0f, 2.0f, std::nanf("")}) {
        source->SetVolume(volume);
        EXPECT_GE(source->Volume(), 0.0f);
        EXPECT_LE(source->Volume(), 1.0f);
    }

    // With no active listener nothing is heard. The source sits on the listener's object and goes
    // inactive with it, so the music on its own object is asked instead.
    listener->Owner().SetActive(false);
    EXPECT_EQ(music.AudibleVolume(), 0.0f);
    listener->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(music.AudibleVolume(), 1.0f);
    world.Destroy(listener->Owner());
    Step();
    EXPECT_FALSE(AudioListener::AnyActive());
    EXPECT_EQ(music.AudibleVolume(), 0.0f);
}

TEST(AudioWithoutServiceTest, NothingPlaysInAWorldWithoutAudio) {
    World world;
    AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Silence("Blip", 1.0));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
