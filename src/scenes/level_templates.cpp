// The behaviour of the level scene's pieces, as a designer sets it up:
//
//   piece          layer    collider                         controller and sound
//   Player         Player   capsule 0.72 x 1.44 from the feet PlayerController, Sounds/Jump
//   Land, Grass    Solid    box of one cell, joined into the  -
//                           composite over the builder's pieces
//   SideWall       Solid    box over the wall's drawn size    -
//   Spikes         Hazard   box of one cell                   HazardSpikesController, PlayerLoses
//   Enemy          Enemy    box 1.0 x 1.0 from the feet       EnemyYellowFaceController
//   Coin           Pickup   trigger circle 0.4                InteractiveCoinController, Coin
//   ExtraLife      Pickup   trigger circle 0.45               InteractiveExtraLifeController
//   Goal           Pickup   trigger box 1.0                   InteractiveGoalController, GoalItem
//   Treasure       Pickup   trigger box 1.1 x 1.0 over feet   InteractiveTreasureController
//   GoalFlag       Pickup   trigger box around the pole       InteractiveGoalFlagController, Wins
//   Sign           Pickup   trigger box of the board          InteractiveSignController, Sign
//   CollisionlessBlock      none                             BlockController over Pieces/Fill
#include "scenes/level_templates.h"

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/composite_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "entities/block_controller.h"
#include "entities/box_fits_picture.h"
#include "entities/enemy_yellow_face_controller.h"
#include "entities/hazard_spikes_controller.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_goal_flag_controller.h"
#include "entities/interactive_object_controller.h"
#include "entities/interactive_sign_controller.h"
#include "entities/level.h"
#include "entities/player_controller.h"
#include "game_core/cell_kinds.h"
#include "game_core/player_possibility.h"
#include "level_content/sprite_loaders.h"

namespace Skipmoor {

namespace {

using Engine::AnimationClip;
using Engine::AnimatorCondition;
using Engine::AnimatorController;
using Engine::Physics;
using Engine::SceneObject;
using Engine::Vec2;
using ::Level::Enums::LevelItemType;

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;
// The number of style indices "level_style" can hold.
constexpr int STYLE_COUNT = 4;
// Speeds below this count as standing still for the animations.
constexpr float STILL = 0.1f;

// Through the world's audio, which keeps the clips from one level to the next.
Clip Sound(const char* path) {
    Engine::AudioService* audio = Engine::AudioService::Current();
    return audio ? audio->LoadClip(path) : Engine::AudioClip::Load(path);
}

uint32_t Mask(std::initializer_list<int> layers) {
    uint32_t mask = 0;
    for (int layer : layers) mask |= 1u << layer;
    return mask;
}

// A copy of a picture whose pivot is the middle of its bottom edge, for pieces rooted at their
// feet.
Engine::SpritePtr StandingPicture(std::string_view path) {
    Engine::SpritePtr picture = Engine::Sprites::Load(path);
    if (!picture) return nullptr;
    return std::make_shared<Engine::Sprite>(picture->GetImage(), picture->Rect(), Vec2{0.5f, 0.0f},
                                            picture->PixelsPerUnit(), picture->Name());
}

template <class T>
T& Trigger(SceneObject& object, int layer) {
    object.SetLayer(layer);
    T& collider = object.AddComponent<T>();
    collider.SetTrigger(true);
    return collider;
}

// A block of the ground: its box joins the composite collider above it (see GroundOfBlocks).
void SolidBlock(SceneObject& object) {
    object.SetLayer(Layers::SOLID);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize({CELL, CELL});
    box.SetUsedByComposite(true);
}

// A sheet that loops for as long as the piece lives.
void Loop(SceneObject& object, const char* name, std::string_view sheet, float framesPerSecond) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddState("Loop", AnimationClip::FromSheet(sheet, framesPerSecond, true));
    object.AddComponent<Engine::Animator>(controller);
}

std::shared_ptr<const AnimatorController> PlayerAnimations() {
    auto controller = std::make_shared<AnimatorController>("Player");
    controller->AddFloat("HorizontalSpeed");
    controller->AddFloat("VerticalSpeed");
    controller->AddBool("Ground", true);
    controller->AddState("Idle", AnimationClip::FromSheet("Images/Player/Idle", 6.0f, true));
    controller->AddState("Run", AnimationClip::FromSheet("Images/Player/Run", 14.0f, true));
    controller->AddState("Jump", AnimationClip::FromSheet("Images/Player/Jump", 1.0f, false));
    controller->AddState("Fall", AnimationClip::FromSheet("Images/Player/Fall", 10.0f, true));
    const char* any = AnimatorController::ANY_STATE_NAME;
    const AnimatorCondition grounded = AnimatorCondition::Equals("Ground", true);
    const AnimatorCondition airborne = AnimatorCondition::Equals("Ground", false);
    controller->AddTransition(any, "Run",
                              {grounded, AnimatorCondition::Greater("HorizontalSpeed", STILL)});
    controller->AddTransition(any, "Idle",
                              {grounded, AnimatorCondition::Less("HorizontalSpeed", STILL)});
    controller->AddTransition(any, "Jump",
                              {airborne, AnimatorCondition::Greater("VerticalSpeed", STILL)});
    controller->AddTransition(any, "Fall",
                              {airborne, AnimatorCondition::Less("VerticalSpeed", -STILL)});
    return controller;
}

void AddCollectible(Level_generate& builder) {
    SceneObject& coin = builder.Coin.Root();
    Trigger<Engine::CircleCollider>(coin, Layers::PICKUP).SetRadius(0.4f);
    coin.AddComponent<InteractiveCoinController>().CoinPickupFx = Sound("Sounds/Coin");
    Loop(coin, "Coin", ::Level::CellKindOf(LevelItemType::Coin).Picture, 12.0f);

    SceneObject& life = builder.ExtraLife.Root();
    Trigger<Engine::CircleCollider>(life, Layers::PICKUP).SetRadius(0.45f);
    life.AddComponent<InteractiveExtraLifeController>().CoinPickupFx = Sound("Sounds/ExtraLife");

    SceneObject& goal = builder.Goal.Root();
    Trigger<Engine::BoxCollider>(goal, Layers::PICKUP).SetSize({1.0f, 1.0f});
    goal.GetComponent<InteractiveGoalController>()->CoinPickupFx = Sound("Sounds/GoalItem");
}

void AddLevelEnd(Level_generate& builder) {
    SceneObject& flag = builder.GoalFlag.Root();
    // The pole stands on the point 0.512 below the piece's origin and is 2.56 high.
    auto& pole = Trigger<Engine::BoxCollider>(flag, Layers::PICKUP);
    pole.SetSize({0.8f, 2.4f});
    pole.SetOffset({0.0f, 0.7f});
    flag.AddComponent<InteractiveGoalFlagController>().PlayerWinFx = Sound("Sounds/PlayerWins");
    Loop(flag, "GoalFlag", ::Level::CellKindOf(LevelItemType::Finish).Picture, 8.0f);

    SceneObject& sign = builder.Sign.Root();
    Trigger<Engine::BoxCollider>(sign, Layers::PICKUP).SetSize({CELL, 1.6f});
    sign.GetComponent<InteractiveSignController>()->SignFx = Sound("Sounds/Sign");
}

}  // namespace

void DefinePhysicsLayers() {
    Physics::DefineLayer(Layers::SOLID, "Solid");
    Physics::DefineLayer(Layers::PLAYER, "Player");
    Physics::DefineLayer(Layers::ENEMY, "Enemy");
    Physics::DefineLayer(Layers::HAZARD, "Hazard");
    Physics::DefineLayer(Layers::PICKUP, "Pickup");
    for (int layer = 0; layer < Physics::LAYER_COUNT; ++layer)
        Physics::SetLayersCollide(Layers::PICKUP, layer, layer == Layers::PLAYER);
}

void SetUpLevelObject(SceneObject& level) {
    Level& root = level.AddComponent<Level>();
    root.SetTotalTime(60);
    root.SetGravity(-30.0f);
    root.SetBgm(Sound("Music/Level"));
    // Until the level's style gives its own sky.
    root.SetBackground(Engine::Sprites::Load("Images/LevelStyle/None/Sky"));
}

void SetUpPlayer(SceneObject& player) {
    player.SetTag("Player");
    player.SetLayer(Layers::PLAYER);
    // In front of every piece of the level (signs, blocks, spikes, enemies); a foreground
    // decoration would take a higher order still.
    player.AddComponent<Engine::SpriteRenderer>(Engine::Sprites::Load("Images/Player/Idle"))
        .SetSortingOrder(PLAYER_SORTING_ORDER);
    player.AddComponent<Engine::Animator>(PlayerAnimations());
    auto& body = player.AddComponent<Engine::Rigidbody>();
    body.SetFreezeRotation(true);
    // The origin is at the feet; the round foot, the capsule's lower end, rolls over the seams of
    // the floor.
    constexpr float FOOT_RADIUS = 0.36f;
    constexpr float HEIGHT = 1.44f;
    auto& capsule = player.AddComponent<Engine::CapsuleCollider>();
    capsule.SetSize({2.0f * FOOT_RADIUS, HEIGHT});
    capsule.SetOffset({0.0f, HEIGHT / 2.0f});
    capsule.SetFriction(0.0f);
    SceneObject& foot = Engine::World::Current().CreateObject("GroundCheck", &player);
    foot.SetLocalPosition({0.0f, FOOT_RADIUS, 0.0f});
    SceneObject& head = Engine::World::Current().CreateObject("HeadCheck", &player);
    head.SetLocalPosition({0.0f, HEIGHT - FOOT_RADIUS, 0.0f});
    auto& controller = player.AddComponent<PlayerController>();
    controller.JumpFx = Sound("Sounds/Jump");
    controller.WhatIsGround = Mask({Layers::SOLID});
    controller.GroundCheck = &foot;
    controller.HeadCheck = &head;
    controller.FootRadius = FOOT_RADIUS;
}

Engine::Prefab EnemyPiece() {
    Engine::Prefab prefab = Engine::Prefab::Create("Enemy");
    SceneObject& enemy = prefab.Root();
    enemy.SetLayer(Layers::ENEMY);
    SceneObject& look = prefab.AddChild(enemy, "Body");
    look.SetLocalPosition({0.0f, CELL * 0.5f, 0.0f});
    look.AddComponent<Engine::SpriteRenderer>();
    look.AddComponent<::Level::SpriteLoaders::WalkingEnemySpriteLoader>();
    enemy.AddComponent<Engine::Rigidbody>().SetFreezeRotation(true);
    auto& box = enemy.AddComponent<Engine::BoxCollider>();
    box.SetSize({1.0f, 1.0f});
    box.SetOffset({0.0f, 0.5f});
    box.SetFriction(0.0f);
    // Just ahead of the front edge: below the floor line for ground, at mid height for walls.
    SceneObject& ground = prefab.AddChild(enemy, "GroundCheck");
    ground.SetLocalPosition({0.56f, -0.04f, 0.0f});
    SceneObject& obstacle = prefab.AddChild(enemy, "ObstacleCheck");
    obstacle.SetLocalPosition({0.56f, 0.5f, 0.0f});
    auto& controller = enemy.AddComponent<EnemyYellowFaceController>();
    controller.PlayerLoseFx = Sound("Sounds/PlayerLoses");
    controller.DieFx = Sound("Sounds/EnemyDefeated");
    controller.GroundCheck = &ground;
    controller.WhatIsGround = Mask({Layers::SOLID, Layers::HAZARD});
    controller.ObstacleCheck = &obstacle;
    // Another enemy is a wall too: two that meet turn round instead of pushing for good.
    controller.WhatIsObstacle = Mask({Layers::SOLID, Layers::HAZARD, Layers::ENEMY});
    return prefab;
}

Engine::Prefab TreasurePiece() {
    Engine::Prefab prefab = Engine::Prefab::Create("Treasure");
    SceneObject& treasure = prefab.Root();
    treasure.AddComponent<Engine::SpriteRenderer>(
        StandingPicture(::Level::CellKindOf(LevelItemType::SuperCoin).Picture));
    auto& box = Trigger<Engine::BoxCollider>(treasure, Layers::PICKUP);
    box.SetSize({1.1f, 1.0f});
    box.SetOffset({0.0f, 0.5f});
    treasure.AddComponent<InteractiveTreasureController>().TreasurePickupFx =
        Sound("Sounds/Treasure");
    return prefab;
}

void GroundOfBlocks(SceneObject& builderObject) {
    builderObject.SetLayer(Layers::SOLID);
    builderObject.AddComponent<Engine::CompositeCollider>();
}

void AddPieceBehaviour(Level_generate& builder) {
    SolidBlock(builder.Land.Root());
    SolidBlock(builder.Grass.Root());
    SceneObject& wall = builder.SideWall.Root();
    wall.SetLayer(Layers::SOLID);
    wall.AddComponent<Engine::BoxCollider>();
    wall.AddComponent<BoxFitsPicture>();

    SceneObject& spikes = builder.Spikes.Root();
    spikes.SetLayer(Layers::HAZARD);
    spikes.AddComponent<Engine::BoxCollider>().SetSize({CELL, CELL});
    spikes.AddComponent<HazardSpikesController>().PlayerLoseFx = Sound("Sounds/PlayerLoses");

    auto& block = builder.CollisionlessBlock.Root().AddComponent<BlockController>();
    block.texture.assign(
        STYLE_COUNT,
        Engine::Sprites::Load(::Level::CellKindOf(LevelItemType::CollisionlessBlock).Picture));

    AddCollectible(builder);
    AddLevelEnd(builder);
}

}  // namespace Skipmoor
