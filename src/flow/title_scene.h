#pragma once
// Runs the title: the touch zone leads to the level select; back quits the game, once the player
// has said yes to the question (where there is one: a page cannot quit and asks nothing).
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"
#include "flow/base_scene.h"
#include "game_ui/confirm_panel.h"

namespace Skipmoor {

class TitleScene : public BaseScene {
    SKIPMOOR_COMPONENT(TitleScene)
public:
    void Start() override;
    void Update() override;

    void SetBuildInfo();
    void ActiveZoneOnClick();
    // The pencil: opens the level editor.
    void EditButtonOnClick();

    Engine::Ref<Engine::Text> BuildInfoText;
    // The touch zone; it holds the keyboard and gamepad focus first, so Enter starts the game.
    Engine::Ref<Engine::Button> ActiveZone;
    Engine::Ref<ConfirmPanel> QuitQuestion;
};

}  // namespace Skipmoor
