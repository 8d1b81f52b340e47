#pragma once
// Audio without a sound card: every clip plays for its length on the world's unscaled clock
// (sound runs in real time, also while the game is paused), and nothing is heard.
#include "engine/audio/audio_service.h"
#include "engine/audio/voice_list.h"

namespace Engine {

class HeadlessAudio : public AudioService {
public:
    // Moves every playing clip on by the frame's unscaled length; clips that reach their end
    // stop, looping ones start over.
    void BeginFrame() override;

    void Play(AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void ApplyVolumes() override {}  // nothing is heard; AudioSource::AudibleVolume says how loud
    bool HasDevice() const override { return false; }

    // Seconds played into the clip (into the current round of a loop); 0 when not playing.
    double Position(const AudioSource& source) const;

private:
    struct Playback {
        double Position = 0.0;
        double Length = 0.0;
        bool Loop = false;
    };
    VoiceList<Playback> _voices;
};

}  // namespace Engine
