#include "flow/title_scene.h"

#include "engine/input.h"
#include "game_audio/audio_player.h"

namespace Skipmoor {

void TitleScene::Start() {
    SetBuildInfo();
    AudioPlayer::Instance().StopBgm();
    FocusFirst(ActiveZone.Get());
}

void TitleScene::Update() {
    if (BackPressed()) Engine::Input::State().QuitRequested = true;
}

void TitleScene::SetBuildInfo() {
    if (BuildInfoText) BuildInfoText->SetText("");
}

void TitleScene::ActiveZoneOnClick() { GoToScene(Scene::LevelSelect); }

void TitleScene::EditButtonOnClick() { GoToScene(Scene::LevelEditor); }

}  // namespace Skipmoor
