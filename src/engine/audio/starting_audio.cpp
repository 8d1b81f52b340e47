#include "engine/audio/starting_audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_audio.h"
#include "engine/util/log.h"

namespace Engine {
namespace {

#ifndef __EMSCRIPTEN__
// SDL keeps its error text per thread; a thread it did not make keeps that text until it is
// cleaned up by hand, or the sanitizers see it leak at exit.
std::string OpenOnThisThread() {
    std::string error = MixerAudio::OpenDevice();
    SDL_TLSCleanup();
    return error;
}
#endif

std::future<std::string> OpenInBackground() {
#ifdef __EMSCRIPTEN__
    // The page has no threads, and the browser's audio opens without a device scan.
    std::promise<std::string> opened;
    opened.set_value(MixerAudio::OpenDevice());
    return opened.get_future();
#else
    return std::async(std::launch::async, OpenOnThisThread);
#endif
}

}  // namespace

StartingAudio::StartingAudio() : _opening(OpenInBackground()) {}

StartingAudio::~StartingAudio() {
    // A card opened after the last frame is closed by the service made for it.
    if (_opening.valid() && _opening.get().empty()) MixerAudio::OnOpenDevice();
}

void StartingAudio::BeginFrame() {
    _current->BeginFrame();
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        HandOver(_opening.get());
}

void StartingAudio::Play(AudioSource& source) {
    _current->Play(source);
    if (!_opening.valid()) return;
    auto same = [&](const Ref<AudioSource>& played) { return played.Get() == &source; };
    if (std::none_of(_playedWhileOpening.begin(), _playedWhileOpening.end(), same))
        _playedWhileOpening.emplace_back(source);
}

void StartingAudio::HandOver(const std::string& error) {
    std::vector<Ref<AudioSource>> played = std::move(_playedWhileOpening);
    _playedWhileOpening.clear();
    if (!error.empty()) {
        Log::Info("Audio: no sound card (" + error + "), sounds play silently");
        return;
    }
    std::unique_ptr<AudioService> card = MixerAudio::OnOpenDevice();
    for (const Ref<AudioSource>& source : played)
        if (source && _current->IsPlaying(*source)) card->Play(*source);
    _current = std::move(card);
}

}  // namespace Engine
