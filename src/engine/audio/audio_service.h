#pragma once
// The audio device behind the sound sources, one per world. Two implementations share this
// interface: the sound card through SDL_mixer, and a headless one that plays nothing but follows
// every clip's length on the world's unscaled clock, so that what is playing is known in tests
// and tools exactly as with a sound card.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace Engine {

class AudioClip;
class AudioSource;

class AudioService : public WorldService {
public:
    // The current world's audio, or nullptr when it has none.
    static AudioService* Current();

    // Starts the source's clip from the beginning (the source has a clip).
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    // Brings the heard volume of every playing source up to date (after a volume, mute, group,
    // listener or switch change).
    virtual void ApplyVolumes() = 0;
    // Whether sound reaches a sound card.
    virtual bool HasDevice() const = 0;

    // The clip at a resource path, as AudioClip::Load gives it, kept for the life of the service:
    // every level after the first finds its sounds without reading a file again. A path with no
    // playable sound is remembered too, so it is neither looked for nor said again.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

// Device opens the sound card before it answers; DeviceInBackground opens it on a thread of
// its own, the headless audio playing until it is open (see starting_audio.h).
enum class AudioOutput { Device, DeviceInBackground, Headless };

// The audio for a world. When the sound card cannot be opened, the headless audio stands in,
// with an information line that says why.
std::unique_ptr<AudioService> CreateAudioService(AudioOutput output);

}  // namespace Engine
