#pragma once
// The music and sound switches, on the title and on the pause menu: each button turns its part of
// the audio on or off (remembered across runs) and shows its state with an on and an off picture,
// kept up to date every frame, so a change made elsewhere (the options) shows too.
#include "engine/component.h"
#include "engine/graphics/sprite.h"
#include "engine/handle.h"
#include "engine/ui/image_widget.h"

namespace Skipmoor {

class SoundSwitches : public Engine::Component {
    SKIPMOOR_COMPONENT(SoundSwitches)
public:
    void Update() override { ShowSwitches(); }

    void MusicButtonOnClick();
    void SoundButtonOnClick();
    void ShowSwitches();

    Engine::Ref<Engine::ImageWidget> MusicImage;
    Engine::Ref<Engine::ImageWidget> SoundImage;
    Engine::SpritePtr MusicOnSprite, MusicOffSprite, SoundOnSprite, SoundOffSprite;
};

}  // namespace Skipmoor
