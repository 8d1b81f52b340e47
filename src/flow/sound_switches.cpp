/*
 * Flips a switch through AudioPlayer and redraws both pictures from what Engine::Audio reports, so
 * the component holds no on/off state that could go stale.
 */
#include "flow/sound_switches.h"

#include "engine/audio/audio_source.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

void SoundSwitches::MusicButtonOnClick() {
    AudioPlayer::SetMusicOn(!Engine::Audio::MusicEnabled());
    ShowSwitches();
}

void SoundSwitches::SoundButtonOnClick() {
    AudioPlayer::SetSoundOn(!Engine::Audio::SoundEnabled());
    ShowSwitches();
}

void SoundSwitches::ShowSwitches() {
    // Either image may be unset; its button still switches the audio.
    if (MusicImage)
        MusicImage->SetSprite(Engine::Audio::MusicEnabled() ? MusicOnSprite : MusicOffSprite);
    if (SoundImage)
        SoundImage->SetSprite(Engine::Audio::SoundEnabled() ? SoundOnSprite : SoundOffSprite);
}

}  // namespace Skipmoor
