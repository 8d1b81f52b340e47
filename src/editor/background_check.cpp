#include "editor/background_check.h"

#include <exception>
#include <utility>

#include "engine/world.h"
#include "flow/custom_level.h"
#include "level_content/level_style_handler.h"

namespace Skipmoor::Editor {

class BackgroundCheck::Visit {
public:
    explicit Visit(BackgroundCheck& check)
        : _check(check),
          _gameInput(Engine::Input::State()),
          _gameStyle(::Level::LevelStyleHandler::Style()) {
        if (const CustomLevelFiles* current = CustomLevel::Current()) _gameLevel = *current;
        CustomLevel::Set(check._level);
        Engine::Input::State() = check._input;
        check._singletons.Exchange();
    }
    ~Visit() {
        _check._singletons.Exchange();
        _check._input = Engine::Input::State();
        Engine::Input::State() = _gameInput;
        if (_gameLevel) {
            CustomLevel::Set(std::move(*_gameLevel));
        } else {
            CustomLevel::Clear();
        }
        if (::Level::LevelStyleHandler::Style() != _gameStyle) {
            ::Level::LevelStyleHandler::SetLevelStyle(_gameStyle);
        }
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

private:
    // Declared first, so that it puts the game's world back last: the search's world, current
    // as it is built, is current only during the visit.
    Engine::World::KeepCurrent _gameWorld;
    BackgroundCheck& _check;
    Engine::InputState _gameInput;
    ::Level::Enums::LevelStyle _gameStyle;
    std::optional<CustomLevelFiles> _gameLevel;
};

BackgroundCheck::~BackgroundCheck() { Cancel(); }

double BackgroundCheck::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
}

void BackgroundCheck::Start(const CustomLevelFiles& level, const Attempts::AttemptSetup& setup,
                            const Playtest::SearchSettings& settings, double secondsLimit) {
    Cancel();
    _level = level;
    _input = {};
    _started = std::chrono::steady_clock::now();
    _limit = secondsLimit;
    Visit visit(*this);
    try {
        _search = std::make_unique<Playtest::RouteSearch>(setup, settings);
    } catch (const std::exception& error) {
        _search.reset();
        _failed = LevelVerdict{};
        _failed->Error = error.what();
    }
}

std::optional<LevelVerdict> BackgroundCheck::Poll() {
    if (_failed) return std::exchange(_failed, std::nullopt);
    if (!_search) return std::nullopt;
    {
        Visit visit(*this);
        try {
            if (!_search->Advance(SLICE) && Elapsed() <= _limit) return std::nullopt;
        } catch (const std::exception& error) {
            // A search that fails midway ends the check with the reason, as check-level does,
            // rather than failing the game's frame again at every slice.
            _failed = LevelVerdict{};
            _failed->Error = error.what();
        }
    }
    LevelVerdict verdict = _failed ? *std::exchange(_failed, std::nullopt) : VerdictOf(*_search);
    Cancel();
    return verdict;
}

void BackgroundCheck::Cancel() {
    _failed.reset();
    if (!_search) return;
    Visit visit(*this);
    _search.reset();
}

}  // namespace Skipmoor::Editor
