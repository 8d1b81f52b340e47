#pragma once
// The sound card, opened on a thread of its own so that nothing on the main thread (the window's
// first frame above all) waits for SDL's device scan, which can take a tenth of a second on a
// machine without a sound card. Until the card is open the headless audio plays in its place;
// then every source still playing starts again from its beginning on the card. When the card
// cannot be opened, the headless audio stays, with an information line that says why.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/headless_audio.h"

namespace Engine {

class StartingAudio : public AudioService {
public:
    StartingAudio();
    StartingAudio(const StartingAudio&) = delete;
    StartingAudio& operator=(const StartingAudio&) = delete;
    // Waits for the card's opening to end, and closes the card.
    ~StartingAudio() override;

    // Moves the clips on, then hands over to the card once it is open.
    void BeginFrame() override;

    void Play(AudioSource& source) override;
    void Stop(const AudioSource& source) override { _current->Stop(source); }
    bool IsPlaying(const AudioSource& source) const override { return _current->IsPlaying(source); }
    void ApplyVolumes() override { _current->ApplyVolumes(); }
    // False until the card is open.
    bool HasDevice() const override { return _current->HasDevice(); }

private:
    void HandOver(const std::string& error);

    std::future<std::string> _opening;  // MixerAudio::OpenDevice's answer
    std::unique_ptr<AudioService> _current = std::make_unique<HeadlessAudio>();
    std::vector<Ref<AudioSource>> _playedWhileOpening;
};

}  // namespace Engine
