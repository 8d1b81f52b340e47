/*
 * Opens the title with the music stopped and the focus on ActiveZone, then checks for back each
 * frame and passes clicks on to other scenes.
 */
#include "flow/title_scene.h"

#include "engine/input.h"
#include "game_audio/audio_player.h"
#include "game_core/game_actions.h"

namespace Skipmoor {

void TitleScene::Start() {
    SetBuildInfo();
    AudioPlayer::Instance().StopBgm();
    FocusFirst(ActiveZone.Get());
}

void TitleScene::Update() {
    if (!BackPressed()) return;
    // The question, opened now, must not read the same press as its answer.
    Controls::Take(Action::Back);
    // Captures nothing, so it can still be called after Update has returned.
    auto quit = [] { Engine::Input::State().QuitRequested = true; };
    if (QuitQuestion) QuitQuestion->Ask(Engine::Tr("Do you want to quit the game?"), quit);
    else quit();
}

void TitleScene::SetBuildInfo() {
    // Blanks the label, so no build info shows.
    if (BuildInfoText) BuildInfoText->SetText("");
}

void TitleScene::ActiveZoneOnClick() { GoToScene(Scene::LevelSelect); }

void TitleScene::EditButtonOnClick() { GoToScene(Scene::LevelEditor); }

}  // namespace Skipmoor
