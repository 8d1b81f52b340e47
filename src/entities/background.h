#pragma once
// A backdrop picture that travels with the level camera: a row of three tiles centred on the
// camera, the group made a child of the camera and moved 5 units down and 20 units deeper.
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/handle.h"

namespace Skipmoor {

class Background : public Engine::Component {
    SKIPMOOR_COMPONENT(Background)
public:
    static constexpr int TILE_SORTING_ORDER = -2;

    // Lays the tiles around boundsCam; without a picture it writes an error line and makes none.
    void Init(Engine::SpritePtr bg, Engine::Camera* boundsCam);
    // Shows another picture in the tiles, laid out again for its size around the same centre.
    void SetPicture(Engine::SpritePtr bg);

private:
    void CreateInstances();
    void CreateInstance(int32_t xPos, int32_t yPos);
    // A tile's place relative to the camera, for a picture's size.
    Engine::Vec3 TileOffset(const Engine::Sprite& bg, int32_t xPos, int32_t yPos) const;

    Engine::SpritePtr _bg;
    Engine::Ref<Engine::Camera> _boundsCam;
    int32_t _totalX = 3;
    int32_t _totalY = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> _tiles;
};

}  // namespace Skipmoor
