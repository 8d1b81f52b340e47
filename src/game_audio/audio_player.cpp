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
    Engine::Audio::SetMusicEnabled(Engine::Settings::GetInt(StoredKeys::MUSIC_OFF) == 0);
    Engine::Audio::SetSoundEnabled(Engine::Settings::GetInt(StoredKeys::SOUND_OFF) == 0);
}

void AudioPlayer::PlayBgm(const Clip& bgm, bool loop) {
    _bgmSource->SetLoop(loop);
    _bgmSource->SetVolume(_bgmVolume);
    if (bgm == _bgmClip) return;
    _bgmClip = bgm;
    _bgmSource->SetClip(bgm);
    _bgmSource->Play();
}

void AudioPlayer::StopBgm() {
    _bgmSource->Stop();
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
    while (!availableSources.empty()) {
        Engine::Ref<Engine::AudioSource> source = availableSources.front();
        availableSources.pop_front();
        if (source) return *source;
    }
    return Owner().AddComponent<Engine::AudioSource>();
}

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

void AudioPlayer::SetMusicOn(bool on) {
    Engine::Settings::SetInt(StoredKeys::MUSIC_OFF, on ? 0 : 1);
    Engine::Audio::SetMusicEnabled(on);
}

void AudioPlayer::SetSoundOn(bool on) {
    Engine::Settings::SetInt(StoredKeys::SOUND_OFF, on ? 0 : 1);
    Engine::Audio::SetSoundEnabled(on);
}

}  // namespace Skipmoor
