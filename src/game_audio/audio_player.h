#pragma once
// All sound of the game: one music track at a time and any number of overlapping effects, from a
// pool of sources that grows to the largest number of effects ever heard at once.
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/sequence.h"
#include "game_core/singleton.h"

namespace Skipmoor {

using Clip = std::shared_ptr<const Engine::AudioClip>;

class AudioPlayer : public Singleton<AudioPlayer> {
    SKIPMOOR_COMPONENT(AudioPlayer)
public:
    void OnCreate() override;

    // Starts the music from its beginning, unless it is already the current music.
    void PlayBgm(const Clip& bgm, bool loop);
    void StopBgm();
    // Plays a one-shot effect; no clip, no sound.
    void PlaySfx(const Clip& sfx);

    bool BgmMute() const { return _bgmSource->Mute(); }
    void SetBgmMute(bool mute) { _bgmSource->SetMute(mute); }

    // The player's music and sound switches, remembered across runs.
    static void SetMusicOn(bool on);
    static void SetSoundOn(bool on);
    // The options' volume sliders, 0 to 100 percent, remembered across runs. They agree with the
    // switches: a group switched off shows 0; moving its slider above 0 switches it on, to 0 off
    // (the stored volume stays, so switching on again finds it).
    static int VolumePercent(Engine::AudioGroup group);
    static void SetVolumePercent(Engine::AudioGroup group, int percent);
    // The switches and the volumes as stored (at start, and after a reset of the options).
    static void ApplyStored();

    const std::deque<Engine::Ref<Engine::AudioSource>>& AvailableSources() const {
        return availableSources;
    }
    const std::vector<Engine::Ref<Engine::AudioSource>>& PlayingSources() const {
        return playingSources;
    }

private:
    Engine::AudioSource& GetAudioSource();
    Engine::Sequence CleanupSfx(Engine::Ref<Engine::AudioSource> source);
    void FreeAudioSource(Engine::AudioSource& source);

    float _bgmVolume = 0.4f;
    Clip _bgmClip;
    Engine::Ref<Engine::AudioSource> _bgmSource;
    std::deque<Engine::Ref<Engine::AudioSource>> availableSources;
    std::vector<Engine::Ref<Engine::AudioSource>> playingSources;
    float _sfxVolume = 1.0f;
};

}  // namespace Skipmoor
