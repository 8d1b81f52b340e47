/*
 * Runs one demonstration at a time as a small state machine driven by Update. The end callback
 * marks it as running, the demo object holds the search and later its frames, and a watched time
 * of 0 or more switches from searching to playback. Every way out goes through Close, which
 * restores the camera and then reports the end.
 */
#include "gameplay/show_me_how.h"

#include <cmath>

#include "engine/lang/message.h"
#include "engine/time.h"
#include "flow/custom_level.h"
#include "game_core/best_times.h"
#include "level_content/level_key.h"

namespace Skipmoor {

namespace {

using Stage = Playtest::RouteDemo::Stage;

std::optional<CustomLevelFiles> MadeLevel() {
    const CustomLevelFiles* made = CustomLevel::Current();
    return made ? std::optional(*made) : std::nullopt;
}

void Follow(Engine::SceneObject* target) {
    Level* level = Level::Instance();
    if (level && level->playerCamera) level->playerCamera->SetTarget(target);
}

}  // namespace

void ShowMeHow::Begin(int32_t levelId, std::function<void()> ended) {
    // A demonstration still running is ended first, and its own callback runs before the new one
    // is stored.
    Close();
    _levelId = levelId;
    _ended = std::move(ended);
    _started = std::chrono::steady_clock::now();
    Attempts::AttemptSetup setup = BotSetup;
    setup.Level = CustomLevel::Current() ? CustomLevel::LEVEL_NUMBER : levelId;
    _demo = std::make_shared<Playtest::RouteDemo>(MadeLevel(), setup, Playtest::SearchSettings{});
    Say(Engine::Tr("The bot is looking for a way to the flag..."), Engine::Tr("Cancel"));
    Panel->SetActive(true);
}

void ShowMeHow::Close() {
    if (!_ended) return;
    _demo.reset();
    if (_figure) Engine::World::Current().Destroy(_figure->Owner());
    Level* level = Level::Instance();
    Follow(level && level->player ? &level->player->Owner() : nullptr);
    _watched = -1.0;
    Panel->SetActive(false);
    // The callback is emptied before it is called and comes last, so it finds Running() false and
    // may call Begin again.
    std::exchange(_ended, nullptr)();
}

void ShowMeHow::Update() {
    if (!_ended) return;
    if (_watched >= 0.0) return Watch();
    if (!_demo) return;
    const Stage stage = _demo->Poll(SLICE);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    // Stages ordered before Ready count as still searching; past the time limit they go on to
    // Searched as well, which reports them as out of time.
    if (stage < Stage::Ready && seconds <= SEARCH_SECONDS) return;
    Searched();
}

void ShowMeHow::Searched() {
    const Stage stage = _demo->Current();
    if (stage == Stage::Failed) {
        Say(Engine::Tr("The bot cannot play this level: {reason}").With("reason", _demo->Error()),
            Engine::Tr("Back"));
    } else if (stage == Stage::NotFound) {
        Say(Engine::Tr("The bot found no way to the flag in this level."), Engine::Tr("Back"));
    } else if (stage != Stage::Ready) {
        Say(Engine::Tr("The bot found no way to the flag in time."), Engine::Tr("Back"));
    } else if (Level* level = Level::Instance();
               level && (_figure = GhostFigure::Make(*level, "ShowMeHowFigure"))) {
        const CustomLevelFiles* made = CustomLevel::Current();
        // A level being tried out stores no bot time.
        if (!(made && made->TryOut))
            BestTimes::StoreBotSteps(::Level::LevelKey(_levelId), _demo->Result().RouteFrames);
        Say(Engine::Tr("Watch the bot's way to the flag."), Engine::Tr("Cancel"));
        Follow(&_figure->Owner());
        _watched = 0.0;
        return Watch();
    }
    // Without a demo Update does nothing more, but the callback stays set, so the panel remains
    // until its button calls Close.
    _demo.reset();
}

void ShowMeHow::Watch() {
    const auto& frames = _demo->Run().Frames;
    // The level stands still: the figure keeps the world's pace by the clock of the frames.
    const auto step = static_cast<size_t>(_watched / Engine::Time::FIXED_STEP);
    // Past the last frame the index is held there, which keeps the figure at the end while it
    // lingers.
    if (_figure) _figure->Show(frames[std::min(step, frames.size() - 1)]);
    // Unscaled time keeps a changed time scale from slowing the figure.
    _watched += Engine::Time::UnscaledDeltaTime();
    // If a step were 0.02 seconds, 500 frames would last 10 seconds and the panel would close just
    // after 11.
    if (_watched > static_cast<double>(frames.size()) * Engine::Time::FIXED_STEP + LINGER_SECONDS)
        Close();
}

void ShowMeHow::Say(const Engine::Message& message, const Engine::Message& button) {
    Message->SetText(message);
    ButtonCaption->SetText(button);
}

}  // namespace Skipmoor
