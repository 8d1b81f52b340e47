/*
 * Keeps a playing position for each source and moves it on by the unscaled frame time, so that
 * clips end on time with no sound card.
 */
#include "engine/audio/headless_audio.h"

#include <cmath>

#include "engine/time.h"

namespace Engine {

void HeadlessAudio::BeginFrame() {
    double elapsed = Time::UnscaledDeltaTime();
    _voices.RemoveIf([elapsed](auto& voice) {
        if (!voice.Source) return true;
        Playback& playback = voice.State;
        // A looping clip of 2 seconds at 1.9 that moves on by 0.3 reaches 2.2 and wraps to 0.2,
        // keeping the overshoot so that loops do not drift.
        playback.Position += elapsed;
        if (playback.Position < playback.Length) return false;
        if (!playback.Loop) return true;
        // A looping clip of no length never ends and never moves.
        playback.Position =
            playback.Length > 0.0 ? std::fmod(playback.Position, playback.Length) : 0.0;
        return false;
    });
}

void HeadlessAudio::Play(AudioSource& source) {
    // Removes the old voice, so a restarted source has one voice, at position 0.
    Stop(source);
    _voices.Add(source, {0.0, source.Clip()->Length(), source.Loop()});
}

void HeadlessAudio::Stop(const AudioSource& source) { _voices.Remove(source); }

bool HeadlessAudio::IsPlaying(const AudioSource& source) const {
    return _voices.Find(source) != nullptr;
}

double HeadlessAudio::Position(const AudioSource& source) const {
    const auto* voice = _voices.Find(source);
    return voice ? voice->State.Position : 0.0;
}

}  // namespace Engine
