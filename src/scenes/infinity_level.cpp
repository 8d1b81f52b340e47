// The level scene as a designer would lay it out:
//
//   Level                    the level's root; discarding it removes every piece
//   ├── Player               where a generated level starts: over the start ground, column 2
//   └── LevelGenerator       Level_generate; every piece is cloned below it, the ground blocks
//                            joined into its composite collider
//
// The templates are named after the builder's fields that hold them.
#include "scenes/infinity_level.h"

#include "game_core/cell_kinds.h"
#include "scenes/level_templates.h"

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_sign_controller.h"
#include "game_core/player_possibility.h"
#include "level_content/level_generate.h"
#include "level_content/sprite_loaders.h"

namespace Skipmoor {

namespace {

using namespace ::Level::SpriteLoaders;
using Engine::Prefab;
using Engine::SpriteDrawMode;
using Engine::SpriteRenderer;

constexpr float BLOCK_SIZE = ::Level::PlayerPossibility::BlockSize;

// Sorting order of pictures drawn over the piece they belong to.
constexpr int OVERLAY_ORDER = 1;

// A template whose picture the style sets when the piece starts.
template <class Loader>
Prefab StyledPiece(const char* name) {
    Prefab prefab = Prefab::Create(name);
    prefab.Root().AddComponent<SpriteRenderer>();
    prefab.Root().AddComponent<Loader>();
    return prefab;
}

// A template that always shows the same picture.
Prefab PicturePiece(std::string_view name, std::string_view picture) {
    Prefab prefab = Prefab::Create(std::string(name));
    prefab.Root().AddComponent<SpriteRenderer>(Engine::Sprites::Load(picture));
    return prefab;
}

// The piece of a cell kind that always shows the kind's picture.
Prefab KindPiece(::Level::Enums::LevelItemType type) {
    const ::Level::CellKind& kind = ::Level::CellKindOf(type);
    return PicturePiece(kind.Piece, kind.Picture);
}

// A wall or backdrop whose drawn size the builder sets; its picture repeats over it.
Prefab TiledPiece(Prefab prefab) {
    prefab.Root().GetComponent<SpriteRenderer>()->SetDrawMode(SpriteDrawMode::Tiled);
    return prefab;
}

// Steel points over a block of the style's ground.
Prefab SpikesPiece() {
    Prefab prefab = StyledPiece<SpikesSpriteLoader>("Spikes");
    prefab.Root()
        .AddComponent<SpriteRenderer>(Engine::Sprites::Load(
            ::Level::CellKindOf(::Level::Enums::LevelItemType::Spike).Picture))
        .SetSortingOrder(OVERLAY_ORDER);
    return prefab;
}

Prefab SignPiece() {
    Prefab prefab = KindPiece(::Level::Enums::LevelItemType::Table1);
    prefab.Root().AddComponent<InteractiveSignController>();
    return prefab;
}

// The goal item's picture follows its kind when it starts.
Prefab GoalPiece() {
    Prefab prefab = Prefab::Create("Goal");
    prefab.Root().AddComponent<SpriteRenderer>();
    prefab.Root().AddComponent<InteractiveGoalController>();
    return prefab;
}

void SetTemplates(Level_generate& builder) {
    builder.Enemy = EnemyPiece();
    builder.Spikes = SpikesPiece();
    using K = ::Level::Enums::LevelItemType;
    builder.Coin = KindPiece(K::Coin);
    builder.GoalFlag = KindPiece(K::Finish);
    builder.Sign = SignPiece();
    builder.Land = StyledPiece<LandSpriteLoader>("Land");
    builder.CollisionlessBlock = KindPiece(K::CollisionlessBlock);
    builder.Grass = StyledPiece<GrassSpriteLoader>("Grass");
    builder.Treasure = TreasurePiece();
    builder.Goal = GoalPiece();
    builder.ExtraLife = KindPiece(K::ExtraLife);
    builder.SideWall = TiledPiece(PicturePiece("SideWall", "Images/Pieces/SideWall"));
    builder.BackWall = TiledPiece(PicturePiece("BackWall", "Images/Pieces/BackWall"));
    builder.Background = TiledPiece(StyledPiece<BackgroundSpriteLoader>("Background"));
    AddPieceBehaviour(builder);
}

}  // namespace

void BuildInfinityLevel(Engine::World& world) {
    DefinePhysicsLayers();
    Engine::SceneObject& level = world.CreateObject("Level");
    SetUpLevelObject(level);
    Engine::SceneObject& player = world.CreateObject("Player", &level);
    player.SetPosition({2.0f * BLOCK_SIZE, 2.0f * BLOCK_SIZE, 0.0f});
    SetUpPlayer(player);
    Engine::SceneObject& generator = world.CreateObject("LevelGenerator", &level);
    GroundOfBlocks(generator);
    SetTemplates(generator.AddComponent<Level_generate>());
}

void RegisterInfinityLevel() {
    Engine::SceneRegistry::Register(INFINITY_LEVEL_SCENE, &BuildInfinityLevel);
}

}  // namespace Skipmoor
