#include "graphics_test_scene.h"

#include <cstdio>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/screen_capture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/util/log.h"
#include "engine/world.h"
#include "game_core/game_actions.h"

namespace Skipmoor {
namespace {

using namespace Engine;

// A 64 x 64 checker of two greys, for pictures that are not in the resource folder.
SpritePtr CheckerSprite() {
    // The static runs the lambda on the first call only, so every missing picture shares one
    // checker instead of building its own.
    static SpritePtr checker = [] {
        constexpr int SIZE = 64;
        std::vector<uint8_t> pixels(SIZE * SIZE * 4);
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                // Integer division groups the pixels into squares of 16. At x = 20, y = 0 the sum
                // is 1 + 0, odd, so the shade is 230; at x = 20, y = 20 it is 1 + 1, even, so it
                // is 120.
                uint8_t shade = ((x / 16 + y / 16) % 2) ? 230 : 120;
                // Rows lie one after another with four bytes a pixel: x = 1, y = 2 starts at byte
                // (2 * 64 + 1) * 4 = 516.
                uint8_t* pixel = &pixels[(y * SIZE + x) * 4];
                pixel[0] = pixel[1] = pixel[2] = shade;
                // Full alpha, so the checker is opaque.
                pixel[3] = 255;
            }
        return Sprite::Whole(Image::FromPixels(SIZE, SIZE, pixels, "Checker"));
    }();
    return checker;
}

// Lets the scene open without its pictures: a null sprite from the load is replaced by the
// checker.
SpritePtr PictureOrChecker(const char* path) {
    SpritePtr sprite = Sprites::Load(path);
    return sprite ? sprite : CheckerSprite();
}

// Steps through the frames of a sheet.
class SheetPlayer : public Component {
    SKIPMOOR_COMPONENT(SheetPlayer)
public:
    explicit SheetPlayer(std::vector<SpritePtr> frames) : _frames(std::move(frames)) {}
    void Update() override {
        // Without frames the remainder below would divide by zero.
        if (_frames.empty()) return;
        _time += Time::DeltaTime();
        // The cast drops the fraction and the remainder loops the sheet: after 0.75 seconds 7.5
        // becomes 7, which in a sheet of 3 frames is frame 1.
        size_t frame = static_cast<size_t>(_time * FRAMES_PER_SECOND) % _frames.size();
        Owner().GetComponent<SpriteRenderer>()->SetSprite(_frames[frame]);
    }

private:
    static constexpr float FRAMES_PER_SECOND = 10.0f;
    std::vector<SpritePtr> _frames;
    // Time played so far, in seconds; it grows without being wrapped, and the frame is worked out
    // afresh from it at each update.
    double _time = 0.0;
};

// A key (other than the screenshot key, F12) toggles the marker's colour; a click moves it under
// the pointer; the screenshot key saves a screen capture.
class Marker : public Component {
    SKIPMOOR_COMPONENT(Marker)
public:
    void Update() override {
        InputState& input = Input::State();
        const bool screenshot = Controls::Down(Action::Screenshot);
        // The screenshot key is itself among the keys down, so it has to be ruled out here or each
        // capture would change the colour too.
        if (input.KeysDown.any() && !screenshot) Toggle("Key pressed");
        if (screenshot) ScreenCapture::CaptureScreenshot("Screenshots/GraphicsTest.png");
        // A click can only be turned into a world position through a camera, so without a main
        // camera it is ignored.
        if (Input::GetMouseButtonDown(MouseButton::Left) && Camera::Main()) {
            Vec2 screen = Input::PointerPosition();
            Vec3 world = Camera::Main()->ScreenToWorld(screen, 0.0f);
            // Takes x and y from the click but keeps the marker's own z, so it stays at its depth.
            Owner().SetPosition({world.x, world.y, Owner().Position().z});
            char line[96];
            std::snprintf(line, sizeof line, "Click at screen (%.0f, %.0f), world (%.2f, %.2f)",
                          screen.x, screen.y, world.x, world.y);
            Log::Info(line);
        }
    }

private:
    // Flips the state first, so both the colour and the log line describe the new one. The reason
    // is only used for the log.
    void Toggle(const std::string& why) {
        _red = !_red;
        Owner().GetComponent<SpriteRenderer>()->SetColor(_red ? Color{1.0f, 0.15f, 0.15f, 1.0f}
                                                              : Color{1.0f, 1.0f, 1.0f, 1.0f});
        Log::Info(why + ": marker is " + (_red ? "red" : "white"));
    }
    bool _red = false;
};

// Creates the object and its renderer together. Callers reach the object again through Owner() on
// the returned renderer, which is how the players and the marker get their components.
SpriteRenderer& AddSprite(World& world, const char* name, SpritePtr sprite, Vec3 position,
                          int order = 0) {
    SceneObject& object = world.CreateObject(name);
    object.SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

void Build(World& world) {
    SceneObject& eye = world.CreateObject("MainCamera");
    eye.SetPosition({0.0f, 1.0f, -16.8f});
    eye.AddComponent<Camera>().SetFieldOfView(28.0f);

    auto& backdrop =
        AddSprite(world, "Backdrop", PictureOrChecker("Images/LevelStyle/Park/Background"),
                  {0.0f, 1.0f, 2.57f}, -2);
    backdrop.SetDrawMode(SpriteDrawMode::Tiled);
    // Only the width is replaced; the height stays the picture's own, whichever picture was
    // loaded.
    backdrop.SetSize({60.0f, backdrop.Size().y});

    auto& ground = AddSprite(world, "Ground", PictureOrChecker("Images/LevelStyle/Park/Land"),
                             {0.0f, -3.2f, 0.0f});
    ground.SetDrawMode(SpriteDrawMode::Tiled);
    // Comes to 25.6 by 2.56 units, twenty steps of 1.28 across and two down.
    ground.SetSize({1.28f * 20, 1.28f * 2});

    std::vector<SpritePtr> run = Sprites::LoadSheet("Images/Player/Run");
    // Guarantees at least one frame, because run.front() below is undefined on an empty vector.
    if (run.empty()) run.push_back(CheckerSprite());
    auto& player = AddSprite(world, "Player", run.front(), {-4.0f, -1.92f, 0.0f}, 1);
    // The frames are copied here, not moved, since the mirrored player uses the same list below.
    // Each player keeps its own clock.
    player.Owner().AddComponent<SheetPlayer>(run);
    auto& mirrored = AddSprite(world, "PlayerMirrored", run.front(), {-6.5f, -1.92f, 0.0f}, 1);
    // Negating the width flips the picture left to right while the height stays as it was.
    mirrored.SetSize({-mirrored.Size().x, mirrored.Size().y});
    mirrored.Owner().AddComponent<SheetPlayer>(run);

    // The coins stand 1.28 units apart, at x = 1.0, 2.28, 3.56, 4.84 and 6.12.
    for (int i = 0; i < 5; ++i)
        AddSprite(world, "Coin", PictureOrChecker("Images/Pieces/Coin"),
                  {1.0f + i * 1.28f, 0.5f, 0.0f});

    SceneObject& line = world.CreateObject("Line");
    auto& lineRenderer = line.AddComponent<LineRenderer>();
    lineRenderer.SetPositions(
        {{-8.0f, 3.5f, 0.0f}, {-3.0f, 5.0f, 0.0f}, {2.0f, 3.5f, 0.0f}, {7.0f, 5.0f, 0.0f}});
    lineRenderer.SetWidth(0.12f);
    lineRenderer.SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    lineRenderer.SetSortingOrder(2);

    auto& marker = AddSprite(world, "Marker", CheckerSprite(), {4.0f, 3.0f, 0.0f}, 3);
    marker.SetSize({2.56f, 2.56f});
    marker.Owner().AddComponent<Marker>();
}

}  // namespace

void RegisterGraphicsTestScene() { SceneRegistry::Register(GRAPHICS_TEST_SCENE, Build); }

}  // namespace Skipmoor
