/*
 * Registers a scene that grows a level graph and fits the camera to it. The builder makes the
 * camera and one controls object, which holds a handler template with the point and line templates
 * nested in it. Each regrowth destroys the old handler, seeds the random generator and clones the
 * template; LateUpdate then looks for the clone's points until it finds some, and frames them
 * once.
 */
#include "scenes/graph_preview_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "engine/world.h"
#include "game_core/game_actions.h"
#include "graph_preview/level_graph_handler.h"

namespace Skipmoor {
namespace {

using namespace Engine;

constexpr int PREVIEW_EDGES = 40;
constexpr float MARKER_SIZE = 0.3f;
constexpr float LINE_WIDTH = 0.06f;
// Room around the graph, in graph units.
constexpr float FRAME_MARGIN = 0.8f;
// Framing reuses this depth, so it moves the camera only in x and y.
constexpr float CAMERA_DEPTH = -10.0f;

// A white disc with a soft rim, for the point markers.
SpritePtr DotSprite() {
    // Built on the first call and shared by later ones.
    static SpritePtr dot = [] {
        constexpr int SIZE = 32;
        std::vector<uint8_t> pixels(SIZE * SIZE * 4);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                float dx = static_cast<float>(x) + 0.5f - SIZE / 2.0f;
                float dy = static_cast<float>(y) + 0.5f - SIZE / 2.0f;
                // Opacity is the pixel centre's distance inside the circle, clamped to one pixel.
                // At x 31, y 16 the centre lies 15.51 from the middle, which leaves 0.49 and an
                // alpha of 125; a corner pixel, 21.9 away, gets 0.
                float inside = std::clamp(SIZE / 2.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                uint8_t* pixel = &pixels[(y * SIZE + x) * 4];
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<uint8_t>(inside * 255.0f);
            }
        }
        return Sprite::Whole(Image::FromPixels(SIZE, SIZE, pixels, "GraphDot"));
    }();
    return dot;
}

Prefab PointTemplate() {
    Prefab point = Prefab::Create("Point");
    auto& marker = point.Root().AddComponent<SpriteRenderer>(DotSprite());
    marker.SetSize({MARKER_SIZE, MARKER_SIZE});
    marker.SetColor({1.0f, 0.8f, 0.2f, 1.0f});
    // Draws the markers over the line ends, as the lines keep their default order.
    marker.SetSortingOrder(1);
    return point;
}

Prefab LineTemplate() {
    Prefab line = Prefab::Create("Line");
    auto& renderer = line.Root().AddComponent<LineRenderer>();
    renderer.SetWidth(LINE_WIDTH);
    renderer.SetColor({0.55f, 0.8f, 1.0f, 1.0f});
    return line;
}

Prefab HandlerTemplate() {
    Prefab handler = Prefab::Create("LevelGraphHandler");
    auto& component = handler.Root().AddComponent<Graph::LevelGraphHandler>();
    component.Point = PointTemplate();
    component.Line = LineTemplate();
    component.TotalEdgesCount = PREVIEW_EDGES;
    return handler;
}

// Jump or confirm (Space or Enter) replaces the handler's object by a fresh clone, whose start
// grows a new graph from a new seed; after each frame the camera frames the points shown.
class GraphPreviewControls : public Component {
    SKIPMOOR_COMPONENT(GraphPreviewControls)
public:
    GraphPreviewControls(Prefab handler, Camera& camera)
        : _handlerTemplate(std::move(handler)), _camera(&camera) {}

    void Start() override { Regrow(); }

    void Update() override {
        if (Controls::Down(Action::Jump) || Controls::Down(Action::Confirm)) Regrow();
    }

    void LateUpdate() override {
        // Once framed, the view stays put until the next regrowth, even if points are added or
        // moved.
        if (_framed || !_handler || !_camera) return;
        Frame(*_handler);
    }

private:
    void Regrow() {
        World& world = World::Current();
        if (_handler) world.Destroy(*_handler);
        int32_t seed = Random::Range(0, std::numeric_limits<int32_t>::max());
        // Seeding comes before the clone is made, so the graph it grows follows from the logged
        // seed.
        Random::InitState(seed);
        Log::Info("Graph preview seed " + std::to_string(seed));
        _handler = &world.Instantiate(_handlerTemplate);
        // Makes LateUpdate fit the camera to the new graph.
        _framed = false;
    }

    void Frame(const SceneObject& handler) {
        float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
        bool any = false;
        for (size_t i = 0; i < handler.ChildCount(); ++i) {
            const SceneObject& child = handler.Child(i);
            // Only children whose names begin with GraphPoint count, so lines don't affect the
            // bounds; points already marked for destruction are passed over too.
            if (child.IsDestroyRequested() || child.Name().rfind("GraphPoint", 0) != 0) continue;
            Vec3 at = child.Position();
            // The first point sets the bounds outright, which keeps the origin out of them: points
            // at x 5 and 9 span 5 to 9, not 0 to 9.
            minX = any ? std::min(minX, at.x) : at.x;
            maxX = any ? std::max(maxX, at.x) : at.x;
            minY = any ? std::min(minY, at.y) : at.y;
            maxY = any ? std::max(maxY, at.y) : at.y;
            any = true;
        }
        // With no points yet, _framed stays false and the next frame tries again.
        if (!any) return;
        // The orthographic size is half the view's height, so half the width is scaled by the
        // screen's proportions and the larger need wins. On a 16:9 screen, a graph 16 wide and 4
        // high needs max(2, 4.5) = 4.5, or 5.3 with the margin. A single point gives 0, and the
        // margin alone keeps the size above zero.
        float halfHeight =
            std::max((maxY - minY) * 0.5f, (maxX - minX) * 0.5f * Screen::HEIGHT / Screen::WIDTH);
        _camera->SetOrthographicSize(halfHeight + FRAME_MARGIN);
        _camera->Owner().SetPosition({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, CAMERA_DEPTH});
        _framed = true;
    }

    Prefab _handlerTemplate;
    Ref<Camera> _camera;
    Ref<SceneObject> _handler;
    bool _framed = false;
};

void BuildGraphPreview(World& world) {
    SceneObject& eye = world.CreateObject("MainCamera");
    eye.SetPosition({0.0f, 0.0f, CAMERA_DEPTH});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetBackgroundColor({0.08f, 0.09f, 0.12f, 1.0f});
    world.CreateObject("GraphPreviewControls")
        .AddComponent<GraphPreviewControls>(HandlerTemplate(), camera);
}

}  // namespace

void RegisterGraphPreviewScene() {
    SceneRegistry::Register(GRAPH_PREVIEW_SCENE, BuildGraphPreview);
}

}  // namespace Skipmoor
