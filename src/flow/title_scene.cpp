#include "flow/title_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/input.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

void TitleScene::Start() {
    SetBuildInfo();
    AudioPlayer::Instance().StopBgm();
    ShowSwitches();
    FocusFirst(ActiveZone.Get());
}

void TitleScene::Update() {
    // The options' volume sliders switch the sound on and off too.
    ShowSwitches();
    if (BackPressed()) Engine::Input::State().QuitRequested = true;
}

void TitleScene::SetBuildInfo() {
    if (BuildInfoText) BuildInfoText->SetText("");
}

void TitleScene::ActiveZoneOnClick() { GoToScene(Scene::LevelSelect); }

void TitleScene::EditButtonOnClick() { GoToScene(Scene::LevelEditor); }

void TitleScene::MusicButtonOnClick() {
    AudioPlayer::SetMusicOn(!Engine::Audio::MusicEnabled());
    ShowSwitches();
}

void TitleScene::SoundButtonOnClick() {
    AudioPlayer::SetSoundOn(!Engine::Audio::SoundEnabled());
    ShowSwitches();
}

void TitleScene::ShowSwitches() {
    if (MusicImage)
        MusicImage->SetSprite(Engine::Audio::MusicEnabled() ? MusicOnSprite : MusicOffSprite);
    if (SoundImage)
        SoundImage->SetSprite(Engine::Audio::SoundEnabled() ? SoundOnSprite : SoundOffSprite);
}

}  // namespace Skipmoor
