#include "entities/background.h"

#include "platform/graphics/sprite_renderer.h"
#include "platform/scene_object.h"
#include "platform/util/log.h"
#include "platform/world.h"

namespace Skipmoor {

void Background::Init(Engine::SpritePtr bg, Engine::Camera* boundsCam) {
    if (!bg) {
        Engine::Log::Error("There isn't a sprite asociated!");
        return;
    }
    _bg = std::move(bg);
    _boundsCam = boundsCam;
    CreateInstances();
}

void Background::CreateInstances() {
    for (int32_t xPos = 0; xPos < _totalX; ++xPos)
        for (int32_t yPos = 0; yPos < _totalY; ++yPos) CreateInstance(xPos, yPos);
    if (!_boundsCam) return;
    Owner().SetParent(&_boundsCam->Owner(), true);
    Owner().SetPosition(Owner().Position() + Engine::Vec3(0.0f, -5.0f, 20.0f));
}

void Background::CreateInstance(int32_t xPos, int32_t yPos) {
    Engine::SceneObject& tile = Engine::World::Current().CreateObject("bg", &Owner());
    tile.AddComponent<Engine::SpriteRenderer>(_bg).SetSortingOrder(TILE_SORTING_ORDER);
    const Engine::Vec3 camera = _boundsCam ? _boundsCam->Owner().Position() : Engine::Vec3();
    const Engine::Vec3 size = _bg->Bounds().Size();
    // Whole tiles counted from the middle of the grid.
    const int column = xPos - _totalX / 2;
    const int row = yPos - _totalY / 2;
    tile.SetPosition(camera + Engine::Vec3(size.x * static_cast<float>(column),
                                           size.y * static_cast<float>(row), 0.0f));
}

}  // namespace Skipmoor
