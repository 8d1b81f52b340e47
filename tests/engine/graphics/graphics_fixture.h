#pragma once
// A world with the headless renderer and the level camera (z = -16.8, 28 degrees), and helpers
// to make pictures in code.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_service.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/world.h"

namespace Engine::Testing {

// A picture of one colour.
inline std::shared_ptr<Image> SolidImage(int width, int height, uint8_t red = 255,
                                         const char* name = "Solid") {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
    return Image::FromPixels(width, height, pixels, name);
}

class GraphicsTest : public ::testing::Test {
protected:
    static constexpr float CAMERA_Z = -16.8f;
    static constexpr float FIELD_OF_VIEW = 28.0f;

    GraphicsTest() {
        renderer = &world.AddService(std::make_unique<HeadlessRenderService>());
        SceneObject& eye = world.CreateObject("MainCamera");
        eye.SetPosition({0.0f, 0.0f, CAMERA_Z});
        camera = &eye.AddComponent<Camera>();
        camera->SetFieldOfView(FIELD_OF_VIEW);
    }

    // A sprite renderer on a new object; the sprite is one unit square (50 pixels) by default.
    SpriteRenderer& AddSprite(Vec3 position, SpritePtr sprite = nullptr, int order = 0) {
        if (!sprite) sprite = Sprite::Whole(image);
        SceneObject& object = world.CreateObject("Sprite");
        object.SetPosition(position);
        auto& result = object.AddComponent<SpriteRenderer>(std::move(sprite));
        result.SetSortingOrder(order);
        return result;
    }

    const DrawList& Draw() {
        world.Frame(1.0 / 60.0);
        return renderer->LastDrawList();
    }

    World world;
    HeadlessRenderService* renderer;
    Camera* camera;
    std::shared_ptr<Image> image = SolidImage(50, 50);
};

}  // namespace Engine::Testing
