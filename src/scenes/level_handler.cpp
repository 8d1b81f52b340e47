// The gameplay scene as a designer would lay it out:
//
//   Camera                   clears the screen until the level's own camera takes over
//   LevelHandler             LevelHandlerScene, wired to the six panels below; HapticFeedback;
//                            ShowMeHow, the bot's route shown on request; GhostRace, the
//                            best run recorded and raced
//   └── AdsRateManager       AdManager: the interstitial offered at a win and at a game over
//   LevelHandlerCanvas
//   ├── GameInfo             HUD: lives, score and time with their icons, the exact time
//   │                        (when asked for), the level's goals with their pictures and
//   │                        counts; the pause button; "Show me how" after three deaths
//   ├── VirtualInput         the on-screen left, right and jump buttons
//   ├── HintMessage          the sign's message box (HintBox) under the HUD
//   ├── PauseMenu            dimmed game, a board with Resume, Restart, Options and Quit under
//   │                        the music and sound switches and "Show me how"
//   ├── GoalMenu             the win screen: time left, score, treasures, the exact time, each
//   │                        named; the best time (or "New best time!") and the bot's; Next
//   │                        and Quit
//   ├── Transition           the intro (level and lives) and the game-over screen (score line)
//   ├── ShowMeHowPanel       what the bot is doing, and Cancel
//   └── Options              the options screen, opened from the pause menu
//
// The HUD and the on-screen buttons hang below safe areas, so that on every screen shape they
// sit at the screen's edges, clear of a phone's notch and rounded corners; the menus stay
// centred at their designed size.
#include <memory>
#include <string>

#include "engine/graphics/camera.h"
#include "game_ui/device_words.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/ui_kit.h"
#include "gameplay/haptic_feedback.h"
#include "gameplay/level_handler_scene.h"
#include "monetisation/ad_manager.h"
#include "options/options_panel.h"
#include "scenes/game_services.h"
#include "scenes/hint_message.h"
#include "scenes/infinity_level.h"
#include "scenes/scenes.h"
#include "scenes/sound_switch_buttons.h"
#include "scenes/virtual_input_controls.h"

namespace Skipmoor {

namespace {

using namespace UiKit;
using Engine::SceneObject;
using Engine::Vec2;

// Google's published test unit for interstitials: it never shows a paid advert.
constexpr const char* INTERSTITIAL_UNIT = "ca-app-pub-3940256099942544/1033173712";

// Reference pixels kept free along the top and the sides of the safe area.
constexpr float SIDE_MARGIN = 48.0f;
constexpr float TOP_MARGIN = 32.0f;
constexpr Vec2 PAUSE_BUTTON{100, 100};
constexpr Vec2 PAUSE_HIT_PADDING{16, 16};
constexpr Vec2 ICON{56, 56};
constexpr Vec2 MENU_BUTTON{150, 150};
constexpr Vec2 SWITCH_BUTTON{90, 90};
constexpr float HINT_FONT = 32.0f;
// As many goals as a level can set: one for each kind of goal item.
constexpr int GOAL_SLOTS = 10;
constexpr Vec2 HINT_TEXT{740, 110};
constexpr Engine::Color DIM{0.05f, 0.04f, 0.08f, 0.6f};

// A value with its icon in front of it; the value's text is left-aligned after the icon.
GoalSlot IconRow(SceneObject& parent, const std::string& name, const char* icon, const Place& place,
                 float fontSize, Engine::Color color = CREAM) {
    SceneObject& row = Group(parent, name + "Row", place);
    Engine::ImageWidget& picture =
        Picture(row, name + "Icon", icon, {{0.0f, 0.5f}, {ICON.x * 0.5f, 0}, ICON});
    picture.PreserveAspect = true;
    Engine::Text& value = Label(row, name, "", fontSize,
                                {{0.0f, 0.5f},
                                 {ICON.x + 14 + (place.Size.x - ICON.x) * 0.5f, 0},
                                 {place.Size.x - ICON.x - 14, place.Size.y}},
                                color);
    value.Align = Engine::TextAlign::Left;
    return {&row, &picture, &value};
}

Engine::Text& IconValue(SceneObject& parent, const std::string& name, const char* icon,
                        const Place& place, float fontSize, Engine::Color color = CREAM) {
    return *IconRow(parent, name, icon, place, fontSize, color).Count;
}

// A board on a dimmed screen, for the two menus: the dim keeps touches from the game below.
SceneObject& MenuBoard(SceneObject& menu, const Engine::Message& heading, Vec2 size) {
    Fill(menu, "Dim").AddComponent<Engine::ImageWidget>().SetColor(DIM);
    SceneObject& board = Group(menu, std::string(menu.Name()) + "Board", {CENTER, {0, 0}, size});
    board.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"));
    // Below the frame of the board's picture.
    Label(board, "Heading", heading, 50, {TOP, {0, -96}, {size.x - 120, 90}}, INK);
    return board;
}

// A round picture button with its caption under it; the caption is the button's child, so that
// it hides with the button.
Engine::Button& MenuButton(SceneObject& board, const std::string& name, const char* sprite,
                           const Engine::Message& caption, float x, float y,
                           std::function<void()> onClick) {
    Engine::Button& button =
        PictureButton(board, name, sprite, {BOTTOM, {x, y}, MENU_BUTTON}, std::move(onClick));
    Label(button.Owner(), name + "Caption", caption, 28, {BOTTOM, {0, -22}, {220, 54}}, INK);
    return button;
}

GameInfoPanel& BuildGameInfo(SceneObject& canvas, LevelHandlerScene& scene) {
    SceneObject& hud = SafeArea(canvas, "GameInfo");
    GameInfoPanel& panel = hud.AddComponent<GameInfoPanel>();
    const float rowY = -(TOP_MARGIN + ICON.y * 0.5f);
    panel.LivesValue = &IconValue(hud, "LivesValue", "Images/UI/IconLives",
                                  {TOP_LEFT, {SIDE_MARGIN + 90, rowY}, {180, 76}}, 42);
    panel.ScoreValue = &IconValue(hud, "ScoreValue", "Images/UI/IconCoins",
                                  {TOP_LEFT, {SIDE_MARGIN + 330, rowY}, {260, 76}}, 42);
    panel.TimeValue =
        &IconValue(hud, "TimeValue", "Images/UI/IconTime", {TOP, {40, rowY}, {200, 64}}, 42);
    panel.StepsValue = &Label(hud, "StepsValue", "", 30, {TOP, {40, rowY - 56}, {200, 44}});
    panel.StepsValue->Owner().SetActive(false);
    // The level's goals in a column under the lives, clear of the sign's box (a sixth goal starts
    // a second column).
    for (int i = 0; i < GOAL_SLOTS; ++i) {
        const int column = i / 5;
        const int row = i % 5 + 1;
        panel.GoalSlots.push_back(IconRow(hud, "GoalValue" + std::to_string(i), "Images/Goals/Food",
                                          {TOP_LEFT,
                                           {SIDE_MARGIN + 80 + 170.0f * static_cast<float>(column),
                                            rowY - 70.0f * static_cast<float>(row)},
                                           {160, 60}},
                                          36));
        panel.GoalSlots.back().Row->SetActive(false);
    }
    // The hit area reaches the safe area's top-right corner.
    const Vec2 pauseCentre = -(PAUSE_BUTTON * 0.5f + PAUSE_HIT_PADDING);
    Engine::Button& pause = PictureButton(hud, "PauseButton", "Images/UI/ButtonPause",
                                          {TOP_RIGHT, pauseCentre, PAUSE_BUTTON},
                                          Call(scene, &LevelHandlerScene::PauseButtonOnClick));
    // Escape and the gamepad's Start pause as well; the focus stays with the menus.
    pause.Navigable = false;
    pause.HitPadding = PAUSE_HIT_PADDING;
    Engine::Button& showMe = TextButton(
        hud, "ShowMeHowHudButton", Engine::Tr("Show me how"), {TOP_RIGHT, {-140, -160}, {240, 60}},
        Call(scene, &LevelHandlerScene::ShowMeHowButtonOnClick), 24);
    showMe.Navigable = false;
    scene.ShowMeHowHudButton = &showMe.Owner();
    showMe.Owner().SetActive(false);
    return panel;
}

PauseMenuPanel& BuildPauseMenu(SceneObject& canvas, LevelHandlerScene& scene,
                               std::function<void()> openOptions) {
    SceneObject& menu = Fill(canvas, "PauseMenu");
    PauseMenuPanel& panel = menu.AddComponent<PauseMenuPanel>();
    SceneObject& board = MenuBoard(menu, Engine::Tr("Paused"), {920, 560});
    MenuButton(board, "PlayButton", "Images/UI/ButtonPlay", Engine::Tr("Resume"), -300, 200,
               Call(scene, &LevelHandlerScene::PlayButtonOnClick));
    MenuButton(board, "RestartButton", "Images/UI/ButtonRestart", Engine::Tr("Restart"), -100, 200,
               Call(scene, &LevelHandlerScene::RestartButtonOnClick));
    MenuButton(board, "OptionsButton", "Images/UI/ButtonOptions", Engine::Tr("Options"), 100, 200,
               std::move(openOptions));
    MenuButton(board, "QuitButton", "Images/UI/ButtonQuit", Engine::Tr("Quit"), 300, 200,
               Call(scene, &LevelHandlerScene::QuitButtonOnClick));
    SoundSwitchButtons(board, {BOTTOM, {-60, 345}, SWITCH_BUTTON},
                       {BOTTOM, {60, 345}, SWITCH_BUTTON});
    TextButton(board, "ShowMeHowButton", Engine::Tr("Show me how"), {BOTTOM, {290, 345}, {240, 60}},
               Call(scene, &LevelHandlerScene::ShowMeHowButtonOnClick), 24);
    return panel;
}

// "Show me how": a strip at the top of the screen over the frozen level, saying what the bot is
// doing, with Cancel (or Back once it has said why it cannot).
void BuildShowMeHow(SceneObject& canvas, ShowMeHow& demo) {
    SceneObject& strip = Panel(canvas, "ShowMeHowPanel", {TOP, {0, -90}, {900, 110}});
    demo.Panel = &strip;
    demo.Message = &Label(strip, "ShowMeHowMessage", "", 28, {CENTER, {-100, 0}, {640, 90}}, INK);
    Engine::Button& button =
        TextButton(strip, "ShowMeHowCancel", Engine::Tr("Cancel"), {CENTER, {330, 0}, {180, 60}},
                   Call(demo, &ShowMeHow::ButtonOnClick), 24);
    demo.ButtonCaption = CaptionOf(button);
    demo.BotSetup = {0, INFINITY_LEVEL_SCENE, &AddSimulationServices};
    strip.SetActive(false);
}

// A figure of the win screen: its name, right-aligned, before its icon and value.
Engine::Text& FigureRow(SceneObject& board, const std::string& name, const Engine::Message& caption,
                        const char* icon, float y) {
    Label(board, name + "Caption", caption, 36, {TOP, {-150, y}, {300, 68}}, INK).Align =
        Engine::TextAlign::Right;
    return IconValue(board, name, icon, {TOP, {170, y}, {300, 68}}, 40, INK);
}

GoalMenuPanel& BuildGoalMenu(SceneObject& canvas, LevelHandlerScene& scene) {
    SceneObject& menu = Fill(canvas, "GoalMenu");
    GoalMenuPanel& panel = menu.AddComponent<GoalMenuPanel>();
    SceneObject& board = MenuBoard(menu, Engine::Tr("Level complete!"), {700, 700});
    panel.TimeValue =
        &FigureRow(board, "GoalTimeValue", Engine::Tr("Time left"), "Images/UI/IconTime", -160);
    panel.ScoreValue =
        &FigureRow(board, "GoalScoreValue", Engine::Tr("Score"), "Images/UI/IconCoins", -220);
    panel.TreasuresValue = &FigureRow(board, "TreasuresValue", Engine::Tr("Treasures"),
                                      "Images/UI/IconTreasures", -280);
    panel.RunTimeValue =
        &FigureRow(board, "RunTimeValue", Engine::Tr("Your time"), "Images/UI/IconTime", -340);
    panel.BestValue = &Label(board, "BestValue", "", 26, {TOP, {0, -392}, {600, 34}}, INK);
    panel.BotValue = &Label(board, "BotValue", "", 26, {TOP, {0, -428}, {600, 34}}, INK);
    // Next comes first, so that the focus lands on it when the menu opens.
    Engine::Button& next =
        MenuButton(board, "NextButton", "Images/UI/ButtonNext", Engine::Tr("Next"), 120, 160,
                   Call(scene, &LevelHandlerScene::NextButtonOnClick));
    MenuButton(board, "GoalQuitButton", "Images/UI/ButtonQuit", Engine::Tr("Quit"), -120, 160,
               Call(scene, &LevelHandlerScene::QuitButtonOnClick));
    panel.NextButton = &next.Owner();
    return panel;
}

TransitionPanel& BuildTransition(SceneObject& canvas) {
    SceneObject& object = Fill(canvas, "Transition");
    TransitionPanel& panel = object.AddComponent<TransitionPanel>();
    Backdrop(object, "Images/LevelStyle/NigthPark/Background");
    SceneObject& board = Group(object, "TransitionBoard", {CENTER, {0, 0}, {640, 400}});
    board.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/Panel"));

    SceneObject& intro = Fill(board, "IntroContainer");
    panel.IntroContainer = &intro;
    panel.LevelValue = &Label(intro, "LevelValue", "", 72, {TOP, {0, -100}, {560, 90}}, INK);
    panel.LevelNameValue =
        &Label(intro, "LevelNameValue", "", 32, {TOP, {0, -175}, {560, 44}}, INK);
    panel.LivesValue = &IconValue(intro, "IntroLivesValue", "Images/UI/IconLives",
                                  {BOTTOM, {0, 100}, {160, 72}}, 56, INK);

    SceneObject& gameOver = Fill(board, "GameOverContainer");
    panel.GameOverContainer = &gameOver;
    Label(gameOver, "GameOverTitle", Engine::Tr("Game over"), 76, {TOP, {0, -110}, {560, 96}}, INK);
    Engine::Text& score = Label(board, "Score", "", 38, {BOTTOM, {0, 120}, {560, 110}}, INK);
    panel.Score = &score.Owner();
    return panel;
}

}  // namespace

HintMessagePanel& BuildHintMessage(SceneObject& canvas) {
    SceneObject& object = Fill(canvas, "HintMessage");
    HintMessagePanel& panel = object.AddComponent<HintMessagePanel>();
    SceneObject& box = Group(object, "HintBox", {TOP, {0, -(TOP_MARGIN + 150)}, {820, 150}});
    box.AddComponent<Engine::ImageWidget>(Engine::Sprites::Load("Images/UI/HintPanel"))
        .BlocksPointers = false;
    panel.Container = &box;
    panel.MessageValue =
        &Label(box, "MessageValue", "", HINT_FONT, {CENTER, {0, 0}, HINT_TEXT}, INK);
    // The captions of levels, authored and the player's own, run to 200 bytes: they wrap.
    panel.MessageValue->Owner().AddComponent<DeviceWordedText>().WrapInto(HINT_TEXT, HINT_FONT);
    return panel;
}

void BuildLevelHandler(Engine::World& world) {
    world.CreateObject("Camera").AddComponent<Engine::Camera>().SetOrthographic(true);

    SceneObject& host = world.CreateObject("LevelHandler");
    LevelHandlerScene& scene = host.AddComponent<LevelHandlerScene>();
    host.AddComponent<HapticFeedback>();
    AdManager& ads = world.CreateObject("AdsRateManager", &host).AddComponent<AdManager>();
    ads.adId = INTERSTITIAL_UNIT;

    SceneObject& canvas = Canvas(world, "LevelHandlerCanvas");
    scene.GameInfo = &BuildGameInfo(canvas, scene);
    scene.VirtualInput = &BuildVirtualInputPanel(canvas);
    scene.HintMessage = &BuildHintMessage(canvas);
    // The options are made last, so that they are drawn over the pause menu they open from.
    auto options = std::make_shared<Engine::Ref<OptionsPanel>>();
    scene.PauseMenu = &BuildPauseMenu(canvas, scene, [options] {
        if (*options) (*options)->Show();
    });
    scene.GoalMenu = &BuildGoalMenu(canvas, scene);
    scene.Transition = &BuildTransition(canvas);
    scene.Demo = &host.AddComponent<ShowMeHow>();
    scene.Ghosts = &host.AddComponent<GhostRace>();
    BuildShowMeHow(canvas, *scene.Demo);
    *options = &MakeOptionsPanel(canvas, "Options");
}

}  // namespace Skipmoor
