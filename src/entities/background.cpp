/*
 * Lays a grid of tiles with one picture around a camera, or around the origin without one, and can
 * swap the picture later. _tiles keeps the order in which they were made, column by column, and
 * SetPicture walks the same order to know each tile's place.
 */
#include "entities/background.h"

#include <utility>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene_object.h"
#include "engine/util/log.h"
#include "engine/world.h"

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
    // Done after the tiles are laid: they are children of the owner, so this shifts the whole grid
    // at once.
    Owner().SetPosition(Owner().Position() + Engine::Vec3(0.0f, -5.0f, 20.0f));
}

void Background::CreateInstance(int32_t xPos, int32_t yPos) {
    Engine::SceneObject& tile = Engine::World::Current().CreateObject("bg", &Owner());
    tile.AddComponent<Engine::SpriteRenderer>(_bg).SetSortingOrder(TILE_SORTING_ORDER);
    const Engine::Vec3 camera = _boundsCam ? _boundsCam->Owner().Position() : Engine::Vec3();
    tile.SetPosition(camera + TileOffset(*_bg, xPos, yPos));
    _tiles.emplace_back(tile);
}

// The halves are whole numbers: 3 columns run from -1 to 1, but 4 from -2 to 1.
Engine::Vec3 Background::TileOffset(const Engine::Sprite& bg, int32_t xPos, int32_t yPos) const {
    const Engine::Vec3 size = bg.Bounds().Size();
    // Whole tiles counted from the middle of the grid.
    const int column = xPos - _totalX / 2;
    const int row = yPos - _totalY / 2;
    return {size.x * static_cast<float>(column), size.y * static_cast<float>(row), 0.0f};
}

void Background::SetPicture(Engine::SpritePtr bg) {
    if (!bg || _tiles.empty()) return;
    const Engine::SpritePtr old = std::exchange(_bg, std::move(bg));
    // The tiles were made in the order of CreateInstances.
    size_t index = 0;
    for (int32_t xPos = 0; xPos < _totalX; ++xPos) {
        for (int32_t yPos = 0; yPos < _totalY; ++yPos, ++index) {
            Engine::SceneObject* tile = _tiles[index].Get();
            if (!tile) continue;
            tile->GetComponent<Engine::SpriteRenderer>()->SetSprite(_bg);
            // Only the difference in offset is added, which keeps the grid's shift: in column -1,
            // going from width 10 to 12 moves a tile by -2.
            tile->SetLocalPosition(tile->LocalPosition() - TileOffset(*old, xPos, yPos) +
                                   TileOffset(*_bg, xPos, yPos));
        }
    }
}

}  // namespace Skipmoor
