#pragma once
// The level builder of the level scene. On start it reads the session's level number, seeds the
// random generator with it and either places the level of the level resources or generates one,
// so that a level number always yields the same level. Every piece is a clone of one of the
// templates below and hangs below this component's object.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "game_core/level_records.h"

namespace Skipmoor {

class Level_generate : public Engine::Component {
    SKIPMOOR_COMPONENT(Level_generate)
public:
    // The level start: difficulties, then a loaded level (with its goals reported) or a
    // generated one.
    void Start() override;

    // Seeds the random generator with levelid, draws a style for None (0 to 6) and loads the
    // style's pictures.
    void SetLevelStyle(::Level::Enums::LevelStyle levelStyle);
    // Clones a template for every cell, moves "Player" to the start cell, then lays the walls.
    // Items with an offset are moved down by it in place.
    void BuildLevel(::Level::LevelStructure& levelStructure);
    // Side walls, back wall and backdrop around a level whose left edge is at x = 0; only x and
    // y of the two cell positions are used.
    void BuildBackground(Engine::Vec3 upperLeftPosition, Engine::Vec3 lowerRightPosition);

    // levelid from the session and both difficulties from it, rising from 0.102 towards 1.
    void SetDifficulties();
    // A whole level, about 100 cells of randomly chosen segments, from the seeded generator.
    void Generation();

    // The generator's emitters; positions are world positions, S = Size_block. N <= 0 places
    // nothing.
    void level_ground_1(int32_t N, float start_position);
    void level_ground_2(int32_t N, float start_position, float height);
    void level_ground_0(int32_t N, float start_position, float height, float up);
    void gold(int32_t N, float start_position, float height);
    void spike(int32_t N, float start_position, float height);
    void enemy(int32_t N, float start_position, float height);
    void wall(int32_t N, float start_position, float height);
    void treasure(float start_position, float height);
    void finish(float start_position, float height);

    // Templates, editor-set.
    Engine::Prefab Enemy;
    Engine::Prefab Spikes;
    Engine::Prefab Coin;
    Engine::Prefab GoalFlag;
    Engine::Prefab Sign;
    Engine::Prefab Land;
    Engine::Prefab CollisionlessBlock;
    Engine::Prefab Grass;
    Engine::Prefab Treasure;
    Engine::Prefab Goal;
    Engine::Prefab ExtraLife;
    Engine::Prefab SideWall;
    Engine::Prefab BackWall;
    Engine::Prefab Background;

    int32_t levelid = 0;
    float Size_block = 1.28f;
    float difficulties_spike = 0.5f;
    float difficulties_enemy = 0.8f;
    // Grass placed by the generator and coins placed by it, in the order made.
    std::vector<Engine::Ref<Engine::SceneObject>> Solid;
    std::vector<Engine::Ref<Engine::SceneObject>> Coins;

    // How far down (in cells) BuildLevel moves the piece of a cell kind; 0 for kinds without one.
    static float PieceOffset(::Level::Enums::LevelItemType type);

    using Template = Engine::Prefab Level_generate::*;
    // The field's name ("SideWall") for messages.
    static std::string_view TemplateName(Template field);
    // The template field of that name (a cell kind's piece); absent for another name.
    static std::optional<Template> TemplateNamed(std::string_view name);
    // Every template field, in declaration order.
    static std::vector<Template> AllTemplates();

private:
    void StartLevel();
    ::Level::Enums::LevelStyle KnownStyle(::Level::Enums::LevelStyle style) const;
    const Engine::Prefab& Require(Template field) const;
    // A clone of the template below this object at a world position.
    Engine::SceneObject& Place(Template field, Engine::Vec3 position);
    // The same with the world rotation of another template, as the generator places pieces.
    Engine::SceneObject& Place(Template field, Engine::Vec3 position, Template rotationOf);
    Engine::SceneObject& Player() const;
    void RemoveCoinsInsideGrass();
};

}  // namespace Skipmoor
