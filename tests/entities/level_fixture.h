#pragma once
// A headless world for the level runtime: the game's headless services (physics, interface,
// drawing into a list, sound on the virtual clock), the project's physics layers, gravity -30,
// the build's pictures and sounds, settings in a fresh folder and cleared input. Tests build
// small stages from the real templates, or open the authored level scene for a level number,
// and step it one physics step per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "entities/enemy_yellow_face_controller.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_sign_controller.h"
#include "entities/player_controller.h"
#include "flow/session.h"
#include "level_content/level_generate.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "scenes/level_templates.h"
#include "scenes/scenes.h"
#include "support/key_called.h"

// Counts the calls of a class-wide event while it lives, and keeps the arguments.
template <class... Args>
class EventCounter {
public:
    explicit EventCounter(Engine::Event<Args...>& event) : _event(event) {
        _event.Add(this, &EventCounter::Hit);
    }
    ~EventCounter() { _event.Remove(this, &EventCounter::Hit); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return static_cast<int>(Calls.size()); }
    std::vector<std::tuple<Args...>> Calls;

private:
    void Hit(Args... args) { Calls.emplace_back(args...); }
    Engine::Event<Args...>& _event;
};

struct LevelSceneTest : ::testing::Test {
    LevelSceneTest() {
        Engine::Input::State() = {};
        Engine::Resources::SetRoot(SKIPMOOR_ASSET_DIR);
        Engine::Settings::Open(folder.Path() / "settings");
        world = std::make_unique<Engine::World>();
        Skipmoor::AddHeadlessServices(*world);
        Skipmoor::RegisterScenes();
        Skipmoor::DefinePhysicsLayers();
        Engine::Physics::SetGravity({0.0f, -30.0f});
    }
    ~LevelSceneTest() override {
        world.reset();
        Engine::Input::State() = {};
        Engine::Settings::Close();
    }

    // Frames of one physics step each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame(Engine::Time::FIXED_STEP);
    }

    // A jump press in one frame; the jump, if any, happens at the next physics step.
    void Jump() {
        Engine::Input::State().Press(KeyCalled("Space"));
        Step();
        Engine::Input::State().Release(KeyCalled("Space"));
        Step();
    }

    // The authored level scene for a level number, after the frame that loads it and the one
    // that starts it.
    void OpenLevel(int32_t id) {
        Skipmoor::Session::Instance().PlayLevel(id);
        world->OpenScene(Skipmoor::INFINITY_LEVEL_SCENE);
        Step(2);
    }

    // A static box centred at a point.
    Engine::SceneObject& Block(const std::string& name, Engine::Vec2 centre, Engine::Vec2 size,
                               int layer = Skipmoor::Layers::SOLID) {
        Engine::SceneObject& object = world->CreateObject(name);
        object.SetLayer(layer);
        object.SetLocalPosition(centre);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
        return object;
    }
    // A floor whose top is at y = 0, from x0 to x1.
    Engine::SceneObject& Floor(float x0, float x1, int layer = Skipmoor::Layers::SOLID) {
        return Block("Floor", {(x0 + x1) * 0.5f, -0.5f}, {x1 - x0, 1.0f}, layer);
    }

    // Ground of the level's Grass blocks, joined into one collider as the level scene joins
    // them, from rows of cells drawn top row first: '#' is a block, anything else empty. The
    // cell of column c in the bottom row spans x from c * 1.28 and has its top at y = 0.
    Engine::SceneObject& Terrain(const std::vector<std::string>& rows) {
        constexpr float CELL = 1.28f;
        Engine::SceneObject& ground = world->CreateObject("LevelGenerator");
        Skipmoor::GroundOfBlocks(ground);
        const auto templates = Templates();
        for (size_t row = 0; row < rows.size(); ++row) {
            const float y = (static_cast<float>(rows.size() - row) - 1.5f) * CELL;
            for (size_t column = 0; column < rows[row].size(); ++column)
                if (rows[row][column] == '#')
                    world->Instantiate(templates->Grass, &ground,
                                       {(static_cast<float>(column) + 0.5f) * CELL, y, 0.0f});
        }
        return ground;
    }

    // The real player, its feet at a point.
    Skipmoor::PlayerController& Player(Engine::Vec2 feet) {
        Engine::SceneObject& object = world->CreateObject("Player");
        object.SetLocalPosition(feet);
        Skipmoor::SetUpPlayer(object);
        return *object.GetComponent<Skipmoor::PlayerController>();
    }
    // The real enemy template, its feet at a point.
    Skipmoor::EnemyYellowFaceController& Enemy(Engine::Vec2 feet) {
        Engine::SceneObject& object = world->Instantiate(Skipmoor::EnemyPiece());
        object.SetLocalPosition(feet);
        return *object.GetComponent<Skipmoor::EnemyYellowFaceController>();
    }

    // The builder's templates with the level scene's behaviour added, over bare pictures.
    static std::unique_ptr<Skipmoor::Level_generate> Templates() {
        auto builder = std::make_unique<Skipmoor::Level_generate>();
        using G = Skipmoor::Level_generate;
        for (G::Template field : G::AllTemplates()) {
            Engine::Prefab prefab = Engine::Prefab::Create(std::string(G::TemplateName(field)));
            prefab.Root().AddComponent<Engine::SpriteRenderer>();
            (*builder).*field = prefab;
        }
        builder->Sign.Root().AddComponent<Skipmoor::InteractiveSignController>();
        builder->Goal.Root().AddComponent<Skipmoor::InteractiveGoalController>();
        Skipmoor::AddPieceBehaviour(*builder);
        return builder;
    }
    // A clone of a template at a point.
    Engine::SceneObject& Place(const Engine::Prefab& prefab, Engine::Vec2 at) {
        Engine::SceneObject& object = world->Instantiate(prefab);
        object.SetLocalPosition(at);
        return object;
    }

    static Engine::Vec2 Velocity(const Engine::Component& component) {
        return component.Owner().GetComponent<Engine::Rigidbody>()->Velocity();
    }

    Engine::TemporaryFolder folder;
    std::unique_ptr<Engine::World> world;
};
