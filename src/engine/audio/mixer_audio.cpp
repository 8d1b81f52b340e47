/*
 * Plays each source on an SDL_mixer channel and keeps a voice that ties the two together. Playing
 * decodes the clip if needed, finds a channel, sets its volume, starts it and only then records
 * the voice. Voices whose sound or source has gone are swept at the start of a frame and before a
 * channel is chosen, so the voice list tells which channels are taken. The device must be opened
 * before a service is made on it, and the service closes it when destroyed.
 */
#include "engine/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/util/log.h"
#include "engine/util/resources.h"

namespace Engine {
namespace {

constexpr int INITIAL_CHANNELS = 16;
// Sample frames mixed a call. A browser mixes on the page's main thread, where each call costs
// far more than its samples: a longer buffer (85 ms at 48 kHz) calls four times less often.
#ifdef __EMSCRIPTEN__
constexpr int MIX_CHUNK = 4096;
#else
constexpr int MIX_CHUNK = 1024;
#endif
std::atomic<bool> g_mixerOpen = false;  // SDL_mixer has one device per process

int MixerVolume(float volume) {
    // SDL_mixer takes whole steps from 0 to 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
    error = OpenDevice();
    return error.empty() ? OnOpenDevice() : nullptr;
}

std::string MixerAudio::OpenDevice() {
    // Testing and claiming the flag in one step lets only one of two threads through. A failed
    // open gives the claim back below.
    if (g_mixerOpen.exchange(true)) return "the sound card is already in use by another world";
    std::string error;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, MIX_CHUNK) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!error.empty()) g_mixerOpen = false;
    return error;
}

std::unique_ptr<MixerAudio> MixerAudio::OnOpenDevice() {
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    audio->_channels = Mix_AllocateChannels(INITIAL_CHANNELS);
    Log::Info(std::string("Audio: ") + SDL_GetCurrentAudioDriver());
    return audio;
}

MixerAudio::~MixerAudio() {
    // The order matters: channels stop before the chunks they play are freed, chunks go before the
    // device closes, and the flag is cleared last, so no new open overlaps the closing.
    Mix_HaltChannel(-1);
    for (auto& [clip, decoded] : _decoded)
        if (decoded.Chunk) Mix_FreeChunk(decoded.Chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_mixerOpen = false;
}

void MixerAudio::SweepEnded() {
    _voices.RemoveIf([](auto& voice) {
        if (voice.Source) return Mix_Playing(voice.State.Channel) == 0;
        // The source is gone but its channel may still sound, for ever if it loops, so it is
        // halted before the voice is forgotten.
        Mix_HaltChannel(voice.State.Channel);
        return true;
    });
}

void MixerAudio::BeginFrame() {
    SweepEnded();
    // Done every frame, which also catches changes that push no update of their own, such as a
    // listener being switched off.
    ApplyVolumes();
}

int MixerAudio::FreeChannel() {
    SweepEnded();
    std::vector<bool> busy(static_cast<size_t>(_channels), false);
    for (const auto& voice : _voices.All()) busy[static_cast<size_t>(voice.State.Channel)] = true;
    auto free = std::find(busy.begin(), busy.end(), false);
    if (free != busy.end()) return static_cast<int>(free - busy.begin());
    // With all 16 channels busy the count doubles to 32 and channel 16, the first new one, is
    // returned. If the count did not grow, the result is -1.
    int channel = _channels;
    _channels = Mix_AllocateChannels(_channels * 2);
    return channel < _channels ? channel : -1;
}

Mix_Chunk* MixerAudio::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto found = _decoded.find(clip.get());
    if (found != _decoded.end()) return found->second.Chunk;
    Mix_Chunk* chunk = nullptr;
    if (!clip->File().empty()) {
        // Read again through the checks: the file may have been swapped since it was found.
        Engine::FileRead read = Resources::Read(clip->File(), AudioClip::MAX_FILE_SIZE);
        if (read.IsRead())
            chunk = Mix_LoadWAV_RW(
                SDL_RWFromConstMem(read.Bytes.data(), static_cast<int>(read.Bytes.size())), 1);
    } else {
        std::span<const uint8_t> bytes = clip->Bytes();
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    if (!chunk) Log::Error("Sound '" + clip->Name() + "' cannot be decoded: " + Mix_GetError());
    // A failure is stored too, so a clip that cannot be decoded is tried and reported once.
    // Holding the clip also stops a later one from reusing its address as a key.
    _decoded[clip.get()] = {clip, chunk};
    return chunk;
}

void MixerAudio::Play(AudioSource& source) {
    Stop(source);
    Mix_Chunk* chunk = ChunkFor(source.Clip());
    if (!chunk) return;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Error("Sound '" + source.Clip()->Name() + "' cannot be played: no mixer channel left");
        return;
    }
    // Set before the channel starts, so the first samples are not heard at the volume left by its
    // last sound.
    Mix_Volume(channel, MixerVolume(source.AudibleVolume()));
    if (Mix_PlayChannel(channel, chunk, source.Loop() ? -1 : 0) < 0) {
        Log::Error("Sound '" + source.Clip()->Name() + "' cannot be played: " + Mix_GetError());
        return;
    }
    _voices.Add(source, {channel});
}

void MixerAudio::Stop(const AudioSource& source) {
    if (const auto* voice = _voices.Find(source)) {
        Mix_HaltChannel(voice->State.Channel);
        _voices.Remove(source);
    }
}

bool MixerAudio::IsPlaying(const AudioSource& source) const {
    const auto* voice = _voices.Find(source);
    // A voice stays listed until the next sweep after its sound ends, so the channel itself must
    // be asked.
    return voice && Mix_Playing(voice->State.Channel) != 0;
}

void MixerAudio::ApplyVolumes() {
    for (auto& voice : _voices.All())
        if (voice.Source)
            Mix_Volume(voice.State.Channel, MixerVolume(voice.Source->AudibleVolume()));
}

}  // namespace Engine
