/*
 * Finds the current world's audio, chooses the implementation a new world gets, and keeps the
 * clips asked for through a service.
 */
#include "engine/audio/audio_service.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/headless_audio.h"
#include "engine/audio/mixer_audio.h"
#include "engine/audio/starting_audio.h"
#include "engine/util/log.h"

namespace Engine {

AudioService* AudioService::Current() {
    return World::HasCurrent() ? World::Current().GetService<AudioService>() : nullptr;
}

std::shared_ptr<const AudioClip> AudioService::LoadClip(std::string_view path) {
    if (auto found = _clips.find(path); found != _clips.end()) return found->second;
    std::shared_ptr<const AudioClip> clip = AudioClip::Load(path);
    // This reference is a strong one, unlike those AudioClip::Load keeps, so the clip stays alive
    // between levels even when no source holds it.
    _clips.emplace(std::string(path), clip);
    return clip;
}

std::unique_ptr<AudioService> CreateAudioService(AudioOutput output) {
    if (output == AudioOutput::DeviceInBackground) return std::make_unique<StartingAudio>();
    if (output == AudioOutput::Device) {
        std::string error;
        // A failed open falls through to the headless service, so the caller still gets a working
        // one.
        if (std::unique_ptr<MixerAudio> mixer = MixerAudio::Open(error)) return mixer;
        Log::Info("Audio: no sound card (" + error + "), sounds play silently");
    }
    return std::make_unique<HeadlessAudio>();
}

}  // namespace Engine
