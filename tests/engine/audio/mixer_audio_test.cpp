// The sound card through SDL's dummy audio driver, which mixes in real time without hardware.
#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/util/log.h"

using namespace Engine;

namespace {

// SDL reads the driver's name from the environment when audio is opened, so it is set before any
// test creates a service. The constructor runs for each test, which also undoes the unusable name
// that some tests put there.
struct MixerAudioTest : ::testing::Test {
    MixerAudioTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SceneObject& host = world.CreateObject("Speaker");
        host.AddComponent<AudioListener>();
        source = &host.AddComponent<AudioSource>();
    }
    // Runs real-time frames until the source stops or a few seconds pass.
    bool PlaysOutWithin(double seconds) {
        // At 10 ms a turn, 5.0 seconds allow 500 turns. The wait has to be real because the driver
        // mixes by the clock, whatever time the frame is told; the limit turns a sound that hangs
        // into a failed check.
        for (int frame = 0; frame < seconds * 100 && source->IsPlaying(); ++frame) {
            SDL_Delay(10);
            world.Frame(0.01);
        }
        return !source->IsPlaying();
    }

    World world;
    AudioSource* source = nullptr;
};

TEST_F(MixerAudioTest, PlaysAClipToItsEndOnTheSoundCard) {
    AudioService& audio = world.AddService(CreateAudioService(AudioOutput::Device));
    ASSERT_TRUE(audio.HasDevice());
    source->SetClip(AudioClip::Silence("Blip", 0.05));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(PlaysOutWithin(5.0));
}

TEST_F(MixerAudioTest, LoopsUntilStoppedAndOverlapsMoreSoundsThanItHasChannels) {
    world.AddService(CreateAudioService(AudioOutput::Device));
    source->SetClip(AudioClip::Silence("Loop", 0.02));
    // The clip lasts 0.02 seconds and the frames below take at least 0.1, so it has to come round
    // several times to be still playing.
    source->SetLoop(true);
    source->Play();
    std::vector<AudioSource*> effects;
    auto longClip = AudioClip::Silence("Long", 5.0);
    // The effects share one clip of 5 seconds, far longer than the frames below. One that has
    // stopped by then was cut off or turned away for want of a channel, not finished.
    for (int i = 0; i < 40; ++i) {
        AudioSource& effect = world.CreateObject("Effect").AddComponent<AudioSource>();
        effect.SetClip(longClip);
        effect.Play();
        effects.push_back(&effect);
    }
    for (int frame = 0; frame < 10; ++frame) {
        SDL_Delay(10);
        world.Frame(0.01);
    }
    EXPECT_TRUE(source->IsPlaying());
    for (AudioSource* effect : effects) EXPECT_TRUE(effect->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MixerAudioTest, WithoutASoundCardTheHeadlessAudioStandsIn) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Capture starts before the service is created, since the message is written while the card is
    // being opened.
    LogCapture log;
    AudioService& audio = world.AddService(CreateAudioService(AudioOutput::Device));
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(log.Contains("no sound card"));
    EXPECT_EQ(log.ErrorCount(), 0);
    source->SetClip(AudioClip::Silence("Blip", 0.05));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

// Runs real-time frames until the card opened in the background is open, or a few seconds pass.
bool OpensWithin(World& world, const AudioService& audio, double seconds) {
    for (int frame = 0; frame < seconds * 100 && !audio.HasDevice(); ++frame) {
        SDL_Delay(10);
        world.Frame(0.01);
    }
    return audio.HasDevice();
}

TEST_F(MixerAudioTest, InTheBackgroundWhatStillPlaysWhenTheCardOpensGoesOnOnIt) {
    AudioService& audio = world.AddService(CreateAudioService(AudioOutput::DeviceInBackground));
    source->SetClip(AudioClip::Silence("Music", 0.02));
    source->SetLoop(true);
    source->Play();
    // The return type is spelled out because a plain lambda would deduce a value and try to copy
    // the component. The reference stays good while the world keeps the object.
    auto effect = [&](const char* name, double seconds) -> AudioSource& {
        AudioSource& played = world.CreateObject(name).AddComponent<AudioSource>();
        played.SetClip(AudioClip::Silence(name, seconds));
        played.Play();
        return played;
    };
    AudioSource& ended = effect("Blip", 0.001);  // over within the first frame
    AudioSource& longer = effect("Long", 5.0);
    // Frames run during the wait, so by the time the card is there the short effect has ended on
    // the headless audio and must not start again on the card.
    ASSERT_TRUE(OpensWithin(world, audio, 5.0));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(longer.IsPlaying());
    EXPECT_FALSE(ended.IsPlaying());
    world.Frame(0.01);  // the card's voices, not the headless ones, answer now
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MixerAudioTest, InTheBackgroundWithoutASoundCardTheHeadlessAudioStays) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    AudioService& audio = world.AddService(CreateAudioService(AudioOutput::DeviceInBackground));
    // The wait is for the message, up to 500 turns of 10 ms. HasDevice is no help here: it is
    // false both while the card is still being opened and after that has failed.
    for (int frame = 0; frame < 500 && !log.Contains("no sound card"); ++frame) {
        SDL_Delay(10);
        world.Frame(0.01);
    }
    EXPECT_TRUE(log.Contains("no sound card"));
    EXPECT_FALSE(audio.HasDevice());
    source->SetClip(AudioClip::Silence("Blip", 0.05));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MixerAudioTest, AWorldThatEndsWhileTheCardOpensLeavesItFree) {
    {
        // The inner scope ends the world right after the opening was started, which may still be
        // under way. Opening the card directly afterwards works only if the first attempt has let
        // go of it.
        World early;
        early.AddService(CreateAudioService(AudioOutput::DeviceInBackground));
    }
    std::string error;
    EXPECT_TRUE(MixerAudio::Open(error)) << error;
}

TEST_F(MixerAudioTest, OneSoundCardServesOneWorldAtATime) {
    world.AddService(CreateAudioService(AudioOutput::Device));
    std::string error;
    // The fixture's world still holds the card at this point, so a second opening has to give
    // nothing and say why.
    EXPECT_FALSE(MixerAudio::Open(error));
    EXPECT_NE(error.find("already in use"), std::string::npos);
}

}  // namespace
