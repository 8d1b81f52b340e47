// What the page's tests read of the running game in the browser: the scene it shows, the state of
// the level being played and whether its win or game-over panel shows, how many signs it has, and
// where the main camera and the player are, as JSON. Read-only; the web build exports it to the
// page.
#include <emscripten.h>

#include <string>

#include "engine/graphics/camera.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "entities/interactive_sign_controller.h"
#include "gameplay/level_handler_scene.h"

namespace {

std::string Point(Engine::Vec3 position) {
    return "[" + std::to_string(position.x) + "," + std::to_string(position.y) + "]";
}

const char* Shown(const Engine::SceneObject* part) {
    return part && part->ActiveInHierarchy() ? "true" : "false";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* skipmoor_probe() {
    static std::string text;
    text = "{";
    if (Engine::World::HasCurrent()) {
        Engine::World& world = Engine::World::Current();
        // Scene names are the game's own identifiers: no quoting needed.
        text += "\"scene\":\"" + world.ActiveSceneName() + "\",";
        if (const auto* level = world.FindObjectOfType<Skipmoor::LevelHandlerScene>()) {
            text += std::string("\"state\":\"") +
                    Skipmoor::LevelHandlerScene::StateName(level->GetGameState()) + "\",";
            text += std::string("\"winPanel\":") +
                    Shown(level->GoalMenu ? &level->GoalMenu->Owner() : nullptr) + ",";
            text +=
                std::string("\"gameOverPanel\":") +
                Shown(level->Transition ? level->Transition->GameOverContainer.Get() : nullptr) +
                ",";
            text += "\"signs\":" +
                    std::to_string(
                        world.FindObjectsOfType<Skipmoor::InteractiveSignController>().size()) +
                    ",";
        }
        if (Engine::Camera* camera = Engine::Camera::Main())
            text += "\"camera\":" + Point(camera->Owner().Position()) + ",";
        if (Engine::SceneObject* player = world.FindWithTag("Player"))
            text += "\"player\":" + Point(player->Position()) + ",";
    }
    if (text.back() == ',') text.pop_back();
    text += "}";
    return text.c_str();
}
