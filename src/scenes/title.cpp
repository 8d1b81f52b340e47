// The title scene as a designer would lay it out:
//
//   Camera                   clears the screen behind the interface
//   Title                    TitleScene, SetSettings (first-run values before the level select),
//                            RateManager
//   TitleCanvas
//   ├── Backdrop             the park, over the whole screen
//   ├── ActiveZone           the touch zone: anywhere on the screen opens the level select
//   ├── Logo, Prompt         the name of the game and "Tap or press Enter to play" (worded for
//   │                        the keyboard or the gamepad once one is used)
//   ├── Corners              the safe area: MusicButton, SoundButton, RateButton, EditButton
//   │                        (the level editor), OptionsButton (the gear)
//   ├── BuildInfo            the build-info text (empty)
//   └── Options              the options screen, opened by the gear
#include "engine/graphics/browser_main_loop.h"
#include "engine/graphics/camera.h"
#include "flow/set_settings.h"
#include "flow/title_scene.h"
#include "game_ui/confirm_panel.h"
#include "game_ui/device_words.h"
#include "game_ui/ui_kit.h"
#include "monetisation/rate_manager.h"
#include "options/options_panel.h"
#include "scenes/scenes.h"
#include "scenes/sound_switch_buttons.h"

namespace Skipmoor {

namespace {
using namespace UiKit;
constexpr const char* APP_ID = "org.skipmoor.game";
}  // namespace

void BuildTitle(Engine::World& world) {
    world.CreateObject("Camera").AddComponent<Engine::Camera>().SetOrthographic(true);

    Engine::SceneObject& host = world.CreateObject("Title");
    host.AddComponent<SetSettings>();
    TitleScene& title = host.AddComponent<TitleScene>();
    RateManager& rate = host.AddComponent<RateManager>();
    rate.appId = APP_ID;

    Engine::SceneObject& canvas = Canvas(world, "TitleCanvas");
    Backdrop(canvas, "Images/LevelStyle/Park/Background");

    Engine::Button& zone = Fill(canvas, "ActiveZone").AddComponent<Engine::Button>();
    zone.OnClick = Call(title, &TitleScene::ActiveZoneOnClick);
    title.ActiveZone = &zone;

    Picture(canvas, "Logo", "Images/UI/Logo", {TOP, {0, -170}, {720, 210}}).PreserveAspect = true;
    Label(canvas, "Prompt", "", 44, {CENTER, {0, -40}, {800, 60}})
        .Owner()
        .AddComponent<DeviceWordedText>()
        .SetText(PlayPrompt());

    // The corner buttons keep clear of a phone's notch and rounded corners.
    Engine::SceneObject& corners = SafeArea(canvas, "Corners");
    SoundSwitchButtons(corners, {BOTTOM_LEFT, {66, 66}, {110, 110}},
                       {BOTTOM_LEFT, {196, 66}, {110, 110}});
    PictureButton(corners, "RateButton", "Images/UI/ButtonRate",
                  {BOTTOM_RIGHT, {-66, 66}, {110, 110}}, Call(rate, &RateManager::RateUs));
    PictureButton(corners, "EditButton", "Images/UI/ButtonEdit",
                  {BOTTOM_RIGHT, {-196, 66}, {110, 110}},
                  Call(title, &TitleScene::EditButtonOnClick));
    Engine::Button& gear = PictureButton(corners, "OptionsButton", "Images/UI/ButtonOptions",
                                         {BOTTOM_RIGHT, {-326, 66}, {110, 110}}, nullptr);

    title.BuildInfoText = &Label(canvas, "BuildInfo", "", 18, {BOTTOM, {0, 20}, {600, 24}});

    // Over everything else of the title.
    gear.OnClick = Call(MakeOptionsPanel(canvas, "Options"), &OptionsPanel::Show);
    // A page cannot quit: there Escape asks nothing.
    if (!Engine::BrowserMainLoop::Available())
        title.QuitQuestion = &MakeConfirmPanel(canvas, "QuitQuestion", {CENTER, {}, {640, 240}});
}

}  // namespace Skipmoor
