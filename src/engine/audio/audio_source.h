#pragma once
// Sound sources, the listener and the global music and sound switches.
//
// An AudioSource plays one clip at a time on the current world's AudioService. Sound runs in real
// time: a paused game (time scale 0) still hears its music and the end of its effects. A source
// is heard at its volume unless it is muted, its group is switched off, or no AudioListener is
// active in the world; it plays on (and its playing time runs) while it is not heard.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace Engine {

// Which global switch a source answers to.
enum class AudioGroup { Sound, Music };

class AudioSource : public Component {
    SKIPMOOR_COMPONENT(AudioSource)
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Giving a source another clip (or none) stops what it was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // 0 (silent) to 1 (as recorded); values outside are clamped. Default 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // Whether the clip starts over at its end; taken when the source starts playing.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // A muted source keeps playing without being heard.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    AudioGroup Group() const { return _group; }
    void SetGroup(AudioGroup group);

    // Starts the clip from its beginning, also when it was playing. Without a clip, or in a world
    // without audio, nothing plays.
    void Play();
    void Stop();
    // True from Play until the clip ends (never, while looping) or Stop.
    bool IsPlaying() const;

    // The volume the source is heard at now, 0 to 1.
    float AudibleVolume() const;

private:
    void VolumeChanged() const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    AudioGroup _group = AudioGroup::Sound;
};

// Where the game's sound is heard: while no active listener exists in the world, every source is
// silent. The one listener belongs to an object that lives for the whole run.
class AudioListener : public Component {
    SKIPMOOR_COMPONENT(AudioListener)
public:
    void OnCreate() override;
    void OnDestroy() override;
    // Whether an active listener exists.
    static bool AnyActive();
};

// The player's music and sound switches and the volumes of the two groups, for the whole run
// (default on, at 1). Switching one off silences every source of that group at once; the sources
// play on unheard. A group's volume scales every source of it: a source is heard at its own
// volume times its group's.
class Audio {
public:
    static void SetMusicEnabled(bool enabled);
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static bool SoundEnabled();
    // 0 (silent) to 1; values outside are clamped.
    static void SetGroupVolume(AudioGroup group, float volume);
    static float GroupVolume(AudioGroup group);
    static bool Enabled(AudioGroup group) {
        return group == AudioGroup::Music ? MusicEnabled() : SoundEnabled();
    }
};

}  // namespace Engine
