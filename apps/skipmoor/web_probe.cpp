// What the page's tests read of the running game in the browser: the scene it shows, the state of
// the level being played and whether its win or game-over panel shows, how many signs it has, and
// where the main camera and the player are, as JSON. Read-only; the web build exports it to the
// page.
#include <emscripten.h>

#include <string>

#include "engine/graphics/camera.h"
#include "engine/json/json_writer.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "entities/interactive_sign_controller.h"
#include "gameplay/level_handler_scene.h"

namespace {

// Six decimals, as the page's tests have always read them.
void Point(Engine::JsonWriter& json, const char* key, Engine::Vec3 position) {
    json.Key(key).BeginArray();
    json.Number(position.x, Engine::JsonDecimals(6)).Number(position.y, Engine::JsonDecimals(6));
    json.EndArray();
}

bool Shown(const Engine::SceneObject* part) { return part && part->ActiveInHierarchy(); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* skipmoor_probe() {
    static std::string text;
    Engine::JsonWriter json;
    json.BeginObject();
    if (Engine::World::HasCurrent()) {
        Engine::World& world = Engine::World::Current();
        json.Field("scene", world.ActiveSceneName());
        if (const auto* level = world.FindObjectOfType<Skipmoor::LevelHandlerScene>()) {
            json.Field("state", Skipmoor::LevelHandlerScene::StateName(level->GetGameState()));
            json.Field("winPanel", Shown(level->GoalMenu ? &level->GoalMenu->Owner() : nullptr));
            json.Field(
                "gameOverPanel",
                Shown(level->Transition ? level->Transition->GameOverContainer.Get() : nullptr));
            json.Field("signs",
                       world.FindObjectsOfType<Skipmoor::InteractiveSignController>().size());
        }
        if (Engine::Camera* camera = Engine::Camera::Main())
            Point(json, "camera", camera->Owner().Position());
        if (Engine::SceneObject* player = world.FindWithTag("Player"))
            Point(json, "player", player->Position());
    }
    text = json.EndObject().Text();
    return text.c_str();
}
