#pragma once
// "Show me how", in the gameplay scene: the bot looks for a way through the level being played,
// beside the game and a slice of each frame at a time (playtest/route_demo.h), while a panel says
// so and offers Cancel; then its route is played by a see-through copy of the character that the
// camera follows, at the world's pace, up to the flag. The level itself stands still the whole
// time (the controller keeps it paused) and nothing stored changes but the bot's route time
// (BestTimes::StoreBotSteps). A level the bot cannot finish, or not within SEARCH_SECONDS, says
// so on the panel.
#include <chrono>
#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/lang/message.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "gameplay/ghost_figure.h"
#include "level_attempt/level_attempt.h"
#include "playtest/route_demo.h"

namespace Skipmoor {

class ShowMeHow : public Engine::Component {
    SKIPMOOR_COMPONENT(ShowMeHow)
public:
    static constexpr std::chrono::milliseconds SLICE{6};
    // Wall seconds the bot may look for a way before it says it found none in time.
    static constexpr double SEARCH_SECONDS = 30.0;
    // How long the figure stands at the flag before the panel closes.
    static constexpr double LINGER_SECONDS = 1.0;

    // Set by the scene's builder: the bot's level scene and services, and the panel.
    Attempts::AttemptSetup BotSetup;
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Ref<Engine::Text> Message;
    Engine::Ref<Engine::Text> ButtonCaption;

    // Starts looking for the level's route; `ended` runs once it has been watched, cancelled or
    // found impossible and the panel is closed.
    void Begin(int32_t levelId, std::function<void()> ended);
    // Closes at once, whatever stage it is in; nothing when it is not running.
    void Close();
    bool Running() const { return _ended != nullptr; }
    // The panel's button: Cancel while it works, Back once it has said why not.
    void ButtonOnClick() { Close(); }

    void Update() override;
    void OnDestroy() override { _demo.reset(); }

private:
    void Searched();
    void Watch();
    void Say(const Engine::Message& message, const Engine::Message& button);

    // Shared by a copy, as every component is copyable; the scene never copies its controller.
    std::shared_ptr<Playtest::RouteDemo> _demo;
    std::function<void()> _ended;
    std::chrono::steady_clock::time_point _started;
    int32_t _levelId = 0;
    Engine::Ref<GhostFigure> _figure;
    double _watched = -1.0;  // seconds of the route shown; below 0 while not watching
};

}  // namespace Skipmoor
