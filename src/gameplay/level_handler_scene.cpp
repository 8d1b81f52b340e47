/*
 * Runs a visit to the levels as a chain of attempts. InitScene resets an attempt's counters, loads
 * the level behind the intro and sets the state to Playing; from then on Update runs the countdown
 * and display, FixedUpdate counts steps, and events from the level's pieces change score, goals
 * and lives. An attempt ends once, in LevelFinish or RestartLevel, guarded by _attemptDecided, and
 * the next one goes through StartAttempt. Winning and pausing stop the time scale, so the ways out
 * of those menus must start it again before a sequence waits.
 */
#include "gameplay/level_handler_scene.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/util/log.h"
#include "entities/enemy_yellow_face_controller.h"
#include "entities/input_wrapper.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/interactive_object_controller.h"
#include "entities/interactive_sign_controller.h"
#include "entities/level_handler_utils.h"
#include "entities/player_controller.h"
#include "flow/custom_level.h"
#include "flow/session.h"
#include "game_core/best_times.h"
#include "game_core/cell_kinds.h"
#include "game_core/game_actions.h"
#include "game_core/stored_keys.h"
#include "game_ui/device_words.h"
#include "game_ui/goal_texts.h"
#include "game_ui/modal_panel.h"
#include "gameplay/play_assists.h"
#include "level_content/level_key.h"
#include "monetisation/ad_manager.h"

namespace Skipmoor {

namespace {

constexpr const char* LEVEL_SCENE = "Infinity_level";
constexpr const char* ADS_OBJECT = "AdsRateManager";

void Show(const Engine::Component& panel, bool shown) { panel.Owner().SetActive(shown); }

// Escape (also a phone's back key), the gamepad's Start or the player's own pause key; not while
// a panel over the pause menu (the options) holds the keys.
bool PauseKeyPressed() { return !ModalPanel::Top() && Controls::Down(Action::Pause); }

template <class Event, class Handler>
void Wire(bool subscribe, Event& event, LevelHandlerScene* handler, Handler method) {
    if (subscribe) event.Add(handler, method);
    else event.Remove(handler, method);
}

}  // namespace

void LevelHandlerScene::OnCreate() { BaseScene::OnCreate(); }

void LevelHandlerScene::Start() { StartSequence(InitSequence()); }

void LevelHandlerScene::Update() {
    if (_gameState == GameState::Playing) {
        // Losing the window's focus pauses as the key does. The return keeps this frame's time off
        // the countdown.
        if (PauseKeyPressed() || Engine::Input::State().FocusLost) {
            PauseButtonOnClick();
            return;
        }
        UpdateTimerCountdown();
        UpdateGameInfoUI();
    } else if (_gameState == GameState::Paused && PauseKeyPressed()) {
        // While the demo runs, the key closes it instead of resuming the level underneath.
        if (Demo && Demo->Running()) Demo->Close();
        else PlayButtonOnClick();
    }
}

void LevelHandlerScene::FixedUpdate() {
    if (_gameState != GameState::Playing) return;
    // The ghost gets the step number before it is raised, so the first step of play is 0 and
    // matches the first recorded frame. After 120 steps, frames 0 to 119 have been asked for and
    // _steps is 120.
    if (Ghosts) Ghosts->Step(_steps);
    ++_steps;
}

void LevelHandlerScene::OnDestroy() { UnSubscribeLevelElementsEvents(); }

void LevelHandlerScene::SetGoals(std::vector<::Level::LevelGoal> goals) {
    _currentGoals.clear();
    // The counts take the goals' types in the same order and start at 0, so a goal of 3 begins as
    // 0 of 3. This has to come before the list is moved away below.
    for (const ::Level::LevelGoal& goal : goals) _currentGoals.emplace_back(goal.Type, 0);
    _targetGoals = std::move(goals);
    _goalsShown = true;
}

const char* LevelHandlerScene::StateName(GameState state) {
    switch (state) {
        case GameState::Initializing: return "Initializing";
        case GameState::Playing: return "Playing";
        case GameState::Paused: return "Paused";
        case GameState::Win: return "Win";
        case GameState::Lose: return "Lose";
    }
    return "Initializing";
}

Engine::Sequence LevelHandlerScene::InitSequence() {
    // Lives and event handlers are set up here, once a visit. Later attempts start at InitScene,
    // so lost and won lives carry over.
    _lives = TOTAL_LIVES;
    SubscribeLevelElementsEvents();
    _attempt = StartSequence(InitScene());
    co_await _attempt;
}

// The state turns to Playing only at the last line, so neither the countdown nor the step count
// runs during loading and the intro, whichever way the attempt was started.
Engine::Sequence LevelHandlerScene::InitScene() {
    _treasuresCollected = 0;
    _score = 0;
    _time = LEVEL_TIME;
    _timeInSeconds = static_cast<int32_t>(LEVEL_TIME);
    _steps = 0;
    _levelId = Session::Instance().GetLevelId();
    // Keeps the last level's goals off the display until SetGoals is called again.
    _goalsShown = false;
    InputWrapper::Instance().EnableInput(false);

    HideAllThePanels();
    Show(*Transition, true);
    Transition->DisplayIntro(true);
    Transition->DisplayGameOver(false);
    ShowIntro();

    LevelHandlerUtils::DestroyLevel();
    co_await LevelHandlerUtils::LoadLevel(LEVEL_SCENE);
    // From here on the events come from this attempt's level; a death during the intro counts.
    _attemptDecided = false;
    co_await Engine::WaitForSeconds{INTRO_SECONDS};

    HideAllThePanels();
    Show(*GameInfo, true);
    Show(*VirtualInput, true);
    Show(*HintMessage, true);
    // _deathsHere outlives a restart and goes back to 0 in LoadNextLevel, so the offer depends on
    // the deaths in this level alone.
    if (ShowMeHowHudButton) ShowMeHowHudButton->SetActive(_deathsHere >= SHOW_ME_HOW_DEATHS);
    UpdateGameInfoUI();
    InputWrapper::Instance().EnableInput(true);
    PlayAssists::Stored().Apply();
    // The ghost needs the loaded level to stand in, and has to be ready before Playing lets
    // FixedUpdate record the first step.
    if (Ghosts) Ghosts->Begin(::Level::LevelKey(_levelId));
    _gameState = GameState::Playing;
}

// _attemptDecided stays true from RestartLevel through all of this, so a late death or flag event
// changes nothing while the last screen shows.
Engine::Sequence LevelHandlerScene::GameOver() {
    // The score line and the best score take the whole visit, the final life's coins included.
    WriteScore();
    HideAllThePanels();
    Show(*Transition, true);
    Transition->DisplayIntro(false);
    Transition->DisplayGameOver(true);
    LevelHandlerUtils::DestroyLevel();
    co_await Engine::WaitForSeconds{GAME_OVER_SECONDS};
    LeaveVisit();
    ShowAdvert();
}

void LevelHandlerScene::StartAttempt(Engine::Sequence sequence) {
    // A death during the intro starts the next attempt while this one still waits.
    _attempt.Stop();
    _attempt = StartSequence(std::move(sequence));
}

// The screen changes clear everything with this and then show their own panels. All six references
// must be set, as Show uses each without a check; Ghosts, Demo and ShowMeHowHudButton are the
// optional ones.
void LevelHandlerScene::HideAllThePanels() {
    for (const Engine::Component* panel : std::initializer_list<const Engine::Component*>{
             Transition.Get(), GameInfo.Get(), VirtualInput.Get(), HintMessage.Get(),
             GoalMenu.Get(), PauseMenu.Get()})
        Show(*panel, false);
}

void LevelHandlerScene::SubscribeLevelElementsEvents() { WireLevelElementsEvents(true); }

void LevelHandlerScene::UnSubscribeLevelElementsEvents() { WireLevelElementsEvents(false); }

// One list serves both subscribing and unsubscribing, so a handler added here is also taken off in
// OnDestroy. A stomped enemy shares CollectCoin and pays the same as a coin.
void LevelHandlerScene::WireLevelElementsEvents(bool subscribe) {
    using H = LevelHandlerScene;
    Wire(subscribe, PlayerController::PlayerDeathEvent, this, &H::RestartLevel);
    Wire(subscribe, InteractiveSignController::StartInteractionEvent, this, &H::DisplayHint);
    Wire(subscribe, InteractiveSignController::StopInteractionEvent, this, &H::HideHint);
    Wire(subscribe, InteractiveCoinController::StartInteractionEvent, this, &H::CollectCoin);
    Wire(subscribe, InteractiveGoalController::StartInteractionEvent, this, &H::CollectGoal);
    Wire(subscribe, InteractiveExtraLifeController::StartInteractionEvent, this,
         &H::CollectExtraLife);
    Wire(subscribe, EnemyYellowFaceController::StartInteractionEvent, this, &H::CollectCoin);
    Wire(subscribe, InteractiveTreasureController::StartInteractionEvent, this,
         &H::CollectTreasure);
    Wire(subscribe, InteractiveGoalFlagController::StartInteractionEvent, this, &H::LevelFinish);
}

void LevelHandlerScene::UpdateGameInfoUI() {
    GameInfo->SetScore(_score);
    GameInfo->SetLives(_lives);
    GameInfo->SetTime(_timeInSeconds);
    GameInfo->SetSteps(_steps, StoredKeys::ReadOption(StoredKeys::SHOW_TIMER) == 1);
    // Without targets the display gets null, which is the case from the start of an attempt until
    // SetGoals.
    GameInfo->SetGoals(_currentGoals, _goalsShown && _targetGoals ? &*_targetGoals : nullptr);
}

void LevelHandlerScene::UpdateTimerCountdown() {
    _time -= Engine::Time::DeltaTime();
    // Rounds down, so 59.98 seconds left show as 59. Below zero this differs from a plain cast:
    // -0.2 gives -1, not 0.
    _timeInSeconds = static_cast<int32_t>(std::floor(_time));
}

void LevelHandlerScene::LoadNextLevel() {
    HideAllThePanels();
    _deathsHere = 0;
    // The session has to move on first, as InitScene reads the level's id from it.
    Session::Instance().PlayNext();
    StartAttempt(InitScene());
}

// The sign's event hands its hint over by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void LevelHandlerScene::DisplayHint(std::string message) {
    // A made level's signs read as their maker wrote them; the authored ones in the language.
    ShowHint(CustomLevel::Current() ? DeviceText(std::move(message)) : AuthoredCaption(message));
}

void LevelHandlerScene::ShowHint(DeviceText hint) {
    // A sign's hint, or the flag's next one, is not hidden by the flag's last.
    _flagHint.Stop();
    HintMessage->SetMessage(std::move(hint));
    HintMessage->Show();
}

void LevelHandlerScene::HideHint() { HintMessage->Hide(); }

// Runs as _flagHint, so that ShowHint can stop it before it hides a newer hint.
Engine::Sequence LevelHandlerScene::HideHintAfter(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    HideHint();
}

void LevelHandlerScene::CollectCoin() {
    // _score starts again with each attempt, while _totalscore is left alone by InitScene: coins
    // taken before a death still count in what WriteScore hands over.
    _score += COIN_SCORE;
    _totalscore += COIN_SCORE;
}

void LevelHandlerScene::CollectGoal(::Level::Enums::LevelItemType type) {
    auto goal = std::find_if(_currentGoals.begin(), _currentGoals.end(),
                             [type](const ::Level::LevelGoal& g) { return g.Type == type; });
    if (goal == _currentGoals.end()) {
        // A level made in the editor may hold items it sets no goal for; in a numbered level
        // that is a fault of its files.
        if (const CustomLevelFiles* custom = CustomLevel::Current())
            Engine::Log::Info("The level \"" + custom->Name + "\" has no goal for the collected " +
                              ::Level::Enums::ToString(type) + "; it is not counted");
        else
            Engine::Log::Error("Level " + std::to_string(_levelId) +
                               " has no goal for the collected item " +
                               ::Level::Enums::ToString(type) + "; it is not counted");
        return;
    }
    // The count is not held at the target: a fourth item for a goal of 3 makes it 4.
    ++goal->Count;
}

void LevelHandlerScene::CollectExtraLife() { ++_lives; }

void LevelHandlerScene::CollectTreasure() {
    _score += TREASURE_SCORE;
    ++_treasuresCollected;
}

void LevelHandlerScene::LevelFinish() {
    // Whichever comes first decides the attempt: a flag touched after a death is ignored, as is a
    // second touch after the win.
    if (_attemptDecided) return;
    if (_targetGoals) {
        const Engine::Message missing = GoalTexts::MissingGoals(_currentGoals, *_targetGoals);
        // An empty text means that no goal is missing. Otherwise the attempt stays undecided and
        // play goes on, so the player can collect the rest and come back to the flag.
        if (!missing.Original().empty()) {
            ShowHint(missing);
            // Started after ShowHint, which stops the _flagHint it finds and would otherwise end
            // this one at once.
            _flagHint = StartSequence(HideHintAfter(FLAG_HINT_SECONDS));
            return;
        }
    }
    _attemptDecided = true;
    _gameState = GameState::Win;
    Engine::Time::SetTimeScale(0.0f);
    if (!CustomLevel::Current()) StoreAssistedWin(_levelId, PlayAssists::Stored().Any());
    if (const CustomLevelFiles* custom = CustomLevel::Current(); custom && custom->OnWin)
        custom->OnWin(_steps * static_cast<double>(Engine::Time::FIXED_STEP));
    GoalMenu->SetTime(_timeInSeconds);
    ShowRunTimes();
    GoalMenu->SetScore(_score);
    GoalMenu->SetTreasures(_treasuresCollected);
    HideAllThePanels();
    // A level made in the editor has no next level and unlocks nothing.
    GoalMenu->EnableNext(!CustomLevel::Current() && Session::Instance().HasNext());
    Show(*GoalMenu, true);
    FocusMenu(*GoalMenu);
    ShowAdvert();
}

void LevelHandlerScene::ShowRunTimes() {
    const std::string key = ::Level::LevelKey(_levelId);
    const CustomLevelFiles* custom = CustomLevel::Current();
    // A try-out stops at the first test, so its time is never offered as a best one and its run is
    // not kept as the ghost.
    const bool newBest =
        !(custom && custom->TryOut) && BestTimes::Offer(key, {_steps, PlayAssists::Stored().Any()});
    if (newBest && Ghosts) Ghosts->Keep(key);
    // Read after the offer, so a new best already shows as the best time.
    GoalMenu->SetRunTimes({_steps, BestTimes::Of(key), newBest, BestTimes::BotSteps(key)});
}

// Both a death and the restart button come here, so restarting costs a life and counts towards the
// offer of help. With one life left the count falls to 0 and the visit ends in GameOver.
void LevelHandlerScene::RestartLevel() {
    Engine::Log::Info("RestartLevel called!");
    // A death after the win in the same step would start a restart whose wait never ends under
    // the stopped time.
    if (_attemptDecided) return;
    _attemptDecided = true;
    _gameState = GameState::Lose;
    --_lives;
    ++_deathsHere;
    if (_lives <= 0) {
        StartAttempt(GameOver());
        return;
    }
    HideAllThePanels();
    Show(*Transition, true);
    Transition->DisplayIntro(true);
    Transition->DisplayGameOver(false);
    WriteScore();
    ShowIntro();
    // The old level goes at once, and _attemptDecided stays true until InitScene has loaded the
    // new one, so leftover events are ignored.
    LevelHandlerUtils::DestroyLevel();
    StartAttempt(InitScene());
}

void LevelHandlerScene::PauseButtonOnClick() {
    Engine::Log::Info("PauseButtonOnClick called...");
    // Leaving Playing is what halts the countdown and the step count, in Update and FixedUpdate.
    _gameState = GameState::Paused;
    Engine::Time::SetTimeScale(0.0f);
    Show(*PauseMenu, true);
    Show(*GameInfo, false);
    Show(*VirtualInput, false);
    FocusMenu(*PauseMenu);
}

void LevelHandlerScene::PlayButtonOnClick() {
    Engine::Log::Info("PlayButtonOnClick called...");
    // The options may have changed over the pause menu.
    PlayAssists::Stored().Apply();
    Show(*PauseMenu, false);
    Show(*GameInfo, true);
    Show(*VirtualInput, true);
    _gameState = GameState::Playing;
}

void LevelHandlerScene::QuitButtonOnClick() {
    Engine::Log::Info("QuitButtonOnClick called...");
    // The time scale is not part of the scene, so the stop made by a menu would go along into the
    // next one.
    Engine::Time::SetTimeScale(1.0f);
    LeaveVisit();
}

// Takes _levelId and _lives as they stand, so callers change those first: RestartLevel takes the
// life off before the intro shows the number.
void LevelHandlerScene::ShowIntro() {
    const CustomLevelFiles* custom = CustomLevel::Current();
    Transition->SetIntro(_levelId, custom ? custom->Name : "", _lives);
}

void LevelHandlerScene::WriteScore() {
    Transition->WriteScore(_totalscore, CustomLevel::Current() == nullptr);
}

void LevelHandlerScene::LeaveVisit() {
    const CustomLevelFiles* custom = CustomLevel::Current();
    // A made level may name the scene to go back to; any other visit ends at the title.
    if (custom && !custom->ReturnScene.empty()) {
        GoToScene(custom->ReturnScene);
    } else {
        GoToScene(Scene::Title);
    }
}

void LevelHandlerScene::NextButtonOnClick() {
    Engine::Log::Info("NextButtonOnClick called...");
    // The intro of the next level waits in game time and would never end under the time stopped by
    // the win.
    Engine::Time::SetTimeScale(1.0f);
    LoadNextLevel();
}

void LevelHandlerScene::RestartButtonOnClick() {
    Engine::Log::Info("RestartButtonOnClick called...");
    Engine::Time::SetTimeScale(1.0f);
    RestartLevel();
}

void LevelHandlerScene::ShowMeHowButtonOnClick() {
    Engine::Log::Info("ShowMeHowButtonOnClick called...");
    if (!Demo || (_gameState != GameState::Playing && _gameState != GameState::Paused)) return;
    // Play is paused first, because the callback below brings the menu back only in the Paused
    // state. The menu this opens is hidden again by the next line.
    if (_gameState == GameState::Playing) PauseButtonOnClick();
    Show(*PauseMenu, false);
    Demo->Begin(_levelId, [this] {
        // The scene may be going: the menu comes back only to a level still paused.
        if (_gameState != GameState::Paused || !PauseMenu) return;
        Show(*PauseMenu, true);
        FocusMenu(*PauseMenu);
    });
}

void LevelHandlerScene::ShowAdvert() {
    Engine::SceneObject* ads = Owner().FindChild(ADS_OBJECT);
    // Without the child object or its manager, no advert is asked for and the flow goes on.
    if (AdManager* manager = ads ? ads->GetComponent<AdManager>() : nullptr) manager->ShowAd();
}

// Picks the first button that can be reached and pressed at this moment, so the panel's buttons
// must be set up before the call, as LevelFinish does with EnableNext. With no such button the
// focus is left alone.
void LevelHandlerScene::FocusMenu(const Engine::Component& panel) {
    std::vector<Engine::Button*> buttons;
    panel.Owner().CollectComponents(buttons, false);
    auto first = std::find_if(buttons.begin(), buttons.end(), [](const Engine::Button* b) {
        return b->Navigable && b->IsInteractable();
    });
    if (first != buttons.end()) FocusFirst(*first);
}

}  // namespace Skipmoor
