/*
 * Builds the music and sound buttons and hands their images and on/off sprites to one
 * SoundSwitches component on the parent, which also receives their clicks.
 */
#include "scenes/sound_switch_buttons.h"

namespace Skipmoor {

using namespace UiKit;

SoundSwitches& SoundSwitchButtons(Engine::SceneObject& parent, const Place& music,
                                  const Place& sound) {
    // Comes before the buttons because their click handlers are bound to this component.
    SoundSwitches& switches = parent.AddComponent<SoundSwitches>();
    switches.MusicImage = PictureButton(parent, "MusicButton", "Images/UI/ButtonMusicOn", music,
                                        Call(switches, &SoundSwitches::MusicButtonOnClick))
                              .Owner()
                              .GetComponent<Engine::ImageWidget>();
    switches.SoundImage = PictureButton(parent, "SoundButton", "Images/UI/ButtonSoundOn", sound,
                                        Call(switches, &SoundSwitches::SoundButtonOnClick))
                              .Owner()
                              .GetComponent<Engine::ImageWidget>();
    switches.MusicOnSprite = Engine::Sprites::Load("Images/UI/ButtonMusicOn");
    switches.MusicOffSprite = Engine::Sprites::Load("Images/UI/ButtonMusicOff");
    switches.SoundOnSprite = Engine::Sprites::Load("Images/UI/ButtonSoundOn");
    switches.SoundOffSprite = Engine::Sprites::Load("Images/UI/ButtonSoundOff");
    // Called last, once both images and all four sprites are set.
    switches.ShowSwitches();
    // The component belongs to the parent object; the caller gets only a reference.
    return switches;
}

}  // namespace Skipmoor
