/*
 * Holds the settings of each sound source and works out how loud it is heard, leaving the playing
 * itself to the current world's AudioService. Changes to a switch, a group volume or the set of
 * listeners are stored first and then pushed through ApplyVolumes, which makes the service ask
 * each source for its AudibleVolume again. Without a current service the settings are still kept,
 * and playing does nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_service.h"

namespace Engine {
namespace {

struct Switches {
    bool Music = true;
    bool Sound = true;
    float MusicVolume = 1.0f;
    float SoundVolume = 1.0f;
};

Switches& GlobalSwitches() {
    static Switches switches;
    return switches;
}

std::vector<Ref<AudioListener>>& Listeners() {
    static std::vector<Ref<AudioListener>> listeners;
    return listeners;
}

void ApplyVolumesNow() {
    if (AudioService* audio = AudioService::Current()) audio->ApplyVolumes();
}

}  // namespace

// --- AudioSource ------------------------------------------------------------------------------

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again lets it play on. For another clip, Stop comes before the old one
    // is let go.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN needs its own test, because std::clamp would hand it back unchanged.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    VolumeChanged();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    VolumeChanged();
}

void AudioSource::SetGroup(AudioGroup group) {
    _group = group;
    VolumeChanged();
}

void AudioSource::VolumeChanged() const {
    // A source that is not playing needs no update, since its volume is worked out afresh when it
    // starts.
    if (IsPlaying()) ApplyVolumesNow();
}

void AudioSource::Play() {
    // A source without a clip is never playing: SetClip stopped it.
    if (AudioService* audio = AudioService::Current(); audio && _clip) audio->Play(*this);
}

void AudioSource::Stop() {
    if (AudioService* audio = AudioService::Current()) audio->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    AudioService* audio = AudioService::Current();
    return audio && audio->IsPlaying(*this);
}

float AudioSource::AudibleVolume() const {
    if (_mute || !Audio::Enabled(_group) || !AudioListener::AnyActive()) return 0.0f;
    // A source at 0.5 in a group at 0.5 is heard at 0.25. Both factors are kept within 0 to 1, so
    // the product is too.
    return _volume * Audio::GroupVolume(_group);
}

// --- AudioListener ----------------------------------------------------------------------------

void AudioListener::OnCreate() {
    Listeners().emplace_back(*this);
    ApplyVolumesNow();
}

void AudioListener::OnDestroy() {
    // Removed before the volumes are applied, so that AnyActive no longer counts this listener
    // when the sources ask.
    std::erase_if(Listeners(), [this](const Ref<AudioListener>& ref) { return ref.Get() == this; });
    ApplyVolumesNow();
}

bool AudioListener::AnyActive() {
    auto& listeners = Listeners();
    // References to listeners that are gone are dropped first, as the test below dereferences each
    // one that remains.
    std::erase_if(listeners, [](const Ref<AudioListener>& ref) { return !ref; });
    return std::any_of(listeners.begin(), listeners.end(),
                       [](const Ref<AudioListener>& ref) { return ref->IsActiveAndEnabled(); });
}

// --- Audio ------------------------------------------------------------------------------------

void Audio::SetMusicEnabled(bool enabled) {
    GlobalSwitches().Music = enabled;
    ApplyVolumesNow();
}

void Audio::SetSoundEnabled(bool enabled) {
    GlobalSwitches().Sound = enabled;
    ApplyVolumesNow();
}

bool Audio::MusicEnabled() { return GlobalSwitches().Music; }
bool Audio::SoundEnabled() { return GlobalSwitches().Sound; }

void Audio::SetGroupVolume(AudioGroup group, float volume) {
    Switches& switches = GlobalSwitches();
    (group == AudioGroup::Music ? switches.MusicVolume : switches.SoundVolume) =
        std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumesNow();
}

float Audio::GroupVolume(AudioGroup group) {
    const Switches& switches = GlobalSwitches();
    return group == AudioGroup::Music ? switches.MusicVolume : switches.SoundVolume;
}

}  // namespace Engine
