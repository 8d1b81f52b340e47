// What the page's tests read of the running game in the browser: the scene it shows and where
// the main camera and the player are, as JSON. Read-only; the web build exports it to the page.
#include <emscripten.h>

#include <string>

#include "platform/graphics/camera.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace {

std::string Point(Engine::Vec3 position) {
    return "[" + std::to_string(position.x) + "," + std::to_string(position.y) + "]";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* skipmoor_probe() {
    static std::string text;
    text = "{";
    if (Engine::World::HasCurrent()) {
        Engine::World& world = Engine::World::Current();
        if (Engine::Camera* camera = Engine::Camera::Main())
            text += "\"camera\":" + Point(camera->Owner().Position()) + ",";
        if (Engine::SceneObject* player = world.FindWithTag("Player"))
            text += "\"player\":" + Point(player->Position()) + ",";
    }
    if (text.back() == ',') text.pop_back();
    text += "}";
    return text.c_str();
}
