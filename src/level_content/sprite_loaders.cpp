/*
 * Each Start takes one picture from LevelStyleHandler and hands it to a sprite renderer through
 * Show, which throws when there is no renderer. The picture is read at Start, so the style has to
 * be in place before the pieces start. ShowOnOwn looks for the renderer on the loader's own
 * object, while the spikes search the children as well and so call Show directly.
 */
#include "level_content/sprite_loaders.h"

#include <stdexcept>
#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene_object.h"
#include "level_content/level_style_handler.h"

namespace Level::SpriteLoaders {

namespace {

void Show(Engine::SpriteRenderer* renderer, const Engine::Component& loader,
          const Engine::SpritePtr& picture, const char* pictureName) {
    // Both ways of finding a renderer end here, so this one check covers them before the pointer
    // is used.
    if (!renderer) {
        throw std::runtime_error("no sprite renderer to show the " + std::string(pictureName) +
                                 " picture on '" + loader.Owner().Name() + "'");
    }
    renderer->SetSprite(picture);
}

void ShowOnOwn(const Engine::Component& loader, const Engine::SpritePtr& picture,
               const char* pictureName) {
    Show(loader.Owner().GetComponent<Engine::SpriteRenderer>(), loader, picture, pictureName);
}

}  // namespace

void BackgroundSpriteLoader::Start() {
    ShowOnOwn(*this, LevelStyleHandler::Background(), "Background");
}

void GrassSpriteLoader::Start() { ShowOnOwn(*this, LevelStyleHandler::Land(), "Land"); }

void LandSpriteLoader::Start() { ShowOnOwn(*this, LevelStyleHandler::Land(), "Land"); }

void SpikesSpriteLoader::Start() {
    Show(Owner().GetComponentInChildren<Engine::SpriteRenderer>(), *this, LevelStyleHandler::Land(),
         "Land");
}

void WalkingEnemySpriteLoader::Start() {
    ShowOnOwn(*this, LevelStyleHandler::WalkingEnemy(), "WalkingEnemy");
}

}  // namespace Level::SpriteLoaders
