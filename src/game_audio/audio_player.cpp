/*
 * Plays music on one fixed source and effects on pooled ones, and carries the player's switches
 * and volumes between the settings store and the engine. An effect's source is taken from
 * availableSources, or added when none is left, sits in playingSources while CleanupSfx waits, and
 * then returns to the pool. Each group has two stored values, an off flag and a volume, which
 * change independently.
 */
#include "game_audio/audio_player.h"

#include <algorithm>

#include "engine/util/settings_store.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

void AudioPlayer::OnCreate() {
    Owner().AddComponent<Engine::AudioListener>();
    Engine::AudioSource& music = Owner().AddComponent<Engine::AudioSource>();
    music.SetGroup(Engine::AudioGroup::Music);
    _bgmSource = &music;
    ApplyStored();
}

void AudioPlayer::PlayBgm(const Clip& bgm, bool loop) {
    _bgmSource->SetLoop(loop);
    _bgmSource->SetVolume(_bgmVolume);
    // For the current music only the loop flag and volume are updated; it plays on without a
    // restart.
    if (bgm == _bgmClip) return;
    _bgmClip = bgm;
    _bgmSource->SetClip(bgm);
    _bgmSource->Play();
}

void AudioPlayer::StopBgm() {
    _bgmSource->Stop();
    // Forgetting the clip lets PlayBgm start the same music again instead of returning early.
    _bgmClip = nullptr;
}

void AudioPlayer::PlaySfx(const Clip& sfx) {
    if (!sfx) return;
    Engine::AudioSource& source = GetAudioSource();
    source.SetClip(sfx);
    source.SetVolume(_sfxVolume);
    source.SetLoop(false);
    source.Play();
    StartSequence(CleanupSfx(&source));
}

Engine::AudioSource& AudioPlayer::GetAudioSource() {
    // Pooled handles can have lost their source, so empty ones are dropped until a live one turns
    // up.
    while (!availableSources.empty()) {
        Engine::Ref<Engine::AudioSource> source = availableSources.front();
        availableSources.pop_front();
        if (source) return *source;
    }
    return Owner().AddComponent<Engine::AudioSource>();
}

// The handle is passed by value so that the coroutine keeps its own copy across frames, and it is
// tested again after each wait in case the source has gone.
Engine::Sequence AudioPlayer::CleanupSfx(Engine::Ref<Engine::AudioSource> source) {
    playingSources.push_back(source);
    while (source && source->IsPlaying()) co_await Engine::NextFrame{};
    std::erase(playingSources, source);
    if (source) FreeAudioSource(*source);
}

void AudioPlayer::FreeAudioSource(Engine::AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
    availableSources.emplace_back(source);
}

namespace {

using Engine::AudioGroup;

const char* SwitchKey(AudioGroup group) {
    return group == AudioGroup::Music ? StoredKeys::MUSIC_OFF : StoredKeys::SOUND_OFF;
}

const char* VolumeKey(AudioGroup group) {
    return group == AudioGroup::Music ? StoredKeys::MUSIC_VOLUME : StoredKeys::SOUND_VOLUME;
}

void Enable(AudioGroup group, bool on) {
    if (group == AudioGroup::Music) Engine::Audio::SetMusicEnabled(on);
    else Engine::Audio::SetSoundEnabled(on);
}

void SetOn(AudioGroup group, bool on) {
    // The key stores "off", so on is written as 0, matching the test in ApplyStored.
    Engine::Settings::SetInt(SwitchKey(group), on ? 0 : 1);
    Enable(group, on);
}

}  // namespace

void AudioPlayer::SetMusicOn(bool on) { SetOn(AudioGroup::Music, on); }

void AudioPlayer::SetSoundOn(bool on) { SetOn(AudioGroup::Sound, on); }

int AudioPlayer::VolumePercent(AudioGroup group) {
    return Engine::Audio::Enabled(group) ? StoredKeys::ReadOption(VolumeKey(group)) : 0;
}

void AudioPlayer::SetVolumePercent(AudioGroup group, int percent) {
    percent = std::clamp(percent, 0, 100);
    // Zero is never stored as a volume: moving from 60 to 0 only switches the group off and leaves
    // 60 stored.
    if (percent > 0) {
        StoredKeys::WriteOption(VolumeKey(group), percent);
        Engine::Audio::SetGroupVolume(group, static_cast<float>(percent) / 100.0f);
    }
    // Writes the switch only when it changes: 60 to 40 on an enabled group leaves it alone.
    if ((percent > 0) != Engine::Audio::Enabled(group)) SetOn(group, percent > 0);
}

void AudioPlayer::ApplyStored() {
    for (AudioGroup group : {AudioGroup::Music, AudioGroup::Sound}) {
        Enable(group, Engine::Settings::GetInt(SwitchKey(group)) == 0);
        const int percent = StoredKeys::ReadOption(VolumeKey(group));
        // Set even for a group that is off, so switching it on later needs no volume change.
        Engine::Audio::SetGroupVolume(group, static_cast<float>(percent) / 100.0f);
    }
}

}  // namespace Skipmoor
