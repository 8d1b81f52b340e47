#pragma once
// Audio on the sound card through SDL_mixer. Every source plays on a mixer channel of its own
// (music too: a looping channel), so any number of sounds overlap; the channels grow when all are
// busy. Clips are decoded on their first play and kept for the life of the service.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_service.h"
#include "engine/audio/voice_list.h"

struct Mix_Chunk;

namespace Engine {

class MixerAudio : public AudioService {
public:
    // Opens the sound card; nullptr with the reason in error when it cannot (one mixer at a time).
    static std::unique_ptr<MixerAudio> Open(std::string& error);
    // The two halves of Open. OpenDevice may run on any thread and can take a while (SDL scans
    // for devices): empty when the card is open, else why not. OnOpenDevice, on the main thread,
    // makes the service that plays on the card OpenDevice opened (and closes it when it goes).
    static std::string OpenDevice();
    static std::unique_ptr<MixerAudio> OnOpenDevice();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    // Lets go of channels whose sound ended or whose source was destroyed.
    void BeginFrame() override;

    void Play(AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void ApplyVolumes() override;
    bool HasDevice() const override { return true; }

private:
    MixerAudio() = default;

    struct Playback {
        int Channel = -1;
    };
    struct Decoded {
        std::shared_ptr<const AudioClip> Clip;  // keeps the key alive
        Mix_Chunk* Chunk = nullptr;             // nullptr: the clip could not be decoded
    };

    void SweepEnded();
    int FreeChannel();
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

    VoiceList<Playback> _voices;
    std::unordered_map<const AudioClip*, Decoded> _decoded;
    int _channels = 0;
};

}  // namespace Engine
