/*
 * Builds the level when its scene starts: it takes the texts of a custom level or of the numbered
 * one, and falls back to the generator when there are none. The session's number is read first and
 * the style set next, because loading, messages and the backdrop depend on them. Cells then become
 * clones of the template fields, and the frame of walls goes up last, from the corner cells and
 * the player's height. Captions, goal types and sizes are written into a template just before it
 * is cloned, so those writes must stay ahead of the matching Place call.
 */
#include "game_core/cell_kinds.h"
#include "level_content/level_generate.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "engine/world.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_sign_controller.h"
#include "entities/level.h"
#include "flow/custom_level.h"
#include "game_core/level_goals_receiver.h"
#include "game_core/player_notice.h"
#include "game_core/player_possibility.h"
#include "level_content/level_errors.h"
#include "level_content/level_loader.h"
#include "level_content/level_style_handler.h"

namespace Skipmoor {

using ::Level::Enums::LevelItemType;
using ::Level::Enums::LevelStyle;

namespace {

// Cells and the frame are measured in this constant, while the generator's emitters use
// Size_block, so the two have to agree for the walls to meet generated ground.
constexpr float BLOCK_SIZE = ::Level::PlayerPossibility::BlockSize;

struct TemplateField {
    Level_generate::Template Field;
    std::string_view Name;
};

// The names are the keys by which a cell kind's Piece finds its template, so a renamed or missing
// entry makes BuildLevel throw for that kind. The order is the one AllTemplates returns.
constexpr TemplateField TEMPLATE_FIELDS[] = {
    {&Level_generate::Enemy, "Enemy"},
    {&Level_generate::Spikes, "Spikes"},
    {&Level_generate::Coin, "Coin"},
    {&Level_generate::GoalFlag, "GoalFlag"},
    {&Level_generate::Sign, "Sign"},
    {&Level_generate::Land, "Land"},
    {&Level_generate::CollisionlessBlock, "CollisionlessBlock"},
    {&Level_generate::Grass, "Grass"},
    {&Level_generate::Treasure, "Treasure"},
    {&Level_generate::Goal, "Goal"},
    {&Level_generate::ExtraLife, "ExtraLife"},
    {&Level_generate::SideWall, "SideWall"},
    {&Level_generate::BackWall, "BackWall"},
    {&Level_generate::Background, "Background"},
};

// The level resource and the grid place of a cell, from the cell's position before any offset.
std::string Describe(int32_t levelid, LevelItemType type, Engine::Vec2 cellPosition) {
    // Rows run downwards from y = 0 and are counted from 1: y = -3 * BLOCK_SIZE is row 4. Rounding
    // absorbs float error that truncation would turn into the row before.
    const long row = std::lround(-cellPosition.y / BLOCK_SIZE) + 1;
    const long cell = std::lround(cellPosition.x / BLOCK_SIZE) + 1;
    return ::LevelLoader::LevelLoader::ContentPath(levelid) + ", row " + std::to_string(row) +
           ", cell " + std::to_string(cell) + ": cell kind " +
           std::to_string(static_cast<int32_t>(type));
}

// The template's component that the builder writes into, or an error naming what is missing.
template <class T>
T& TemplateComponent(const Engine::Prefab& prefab, Level_generate::Template field,
                     const char* component) {
    // This is the template's own component, not a clone's, so what a caller writes into it stays
    // there until the next write.
    T* found = prefab.Root().GetComponent<T>();
    if (!found) {
        throw std::runtime_error("Level_generate: the " +
                                 std::string(Level_generate::TemplateName(field)) +
                                 " template has no " + component);
    }
    return *found;
}

// One shared text per caption, which every sign showing it holds.
std::vector<std::shared_ptr<const std::string>> SharedCaptions(
    const std::vector<std::string>& captions) {
    std::vector<std::shared_ptr<const std::string>> shared;
    shared.reserve(captions.size());
    for (const std::string& caption : captions)
        shared.push_back(std::make_shared<const std::string>(caption));
    return shared;
}

}  // namespace

std::vector<Level_generate::Template> Level_generate::AllTemplates() {
    std::vector<Template> fields;
    for (const TemplateField& entry : TEMPLATE_FIELDS) fields.push_back(entry.Field);
    return fields;
}

float Level_generate::PieceOffset(LevelItemType type) {
    // A type without an entry gives null, which callers have to expect.
    const ::Level::CellKind* kind = ::Level::FindCellKind(type);
    return kind ? kind->Offset : 0.0f;
}

std::optional<Level_generate::Template> Level_generate::TemplateNamed(std::string_view name) {
    for (const TemplateField& entry : TEMPLATE_FIELDS) {
        if (entry.Name == name) return entry.Field;
    }
    return std::nullopt;
}

std::string_view Level_generate::TemplateName(Template field) {
    for (const TemplateField& entry : TEMPLATE_FIELDS) {
        if (entry.Field == field) return entry.Name;
    }
    // A placeholder instead of an error, because this is called while other error messages are
    // being put together.
    return "?";
}

void Level_generate::Start() {
    try {
        StartLevel();
    } catch (const std::exception&) {
        // The engine logs the error with this object's name; the player is told in passing.
        PlayerNotice::Post(Engine::Tr("Level {number} could not be built as made: see the log")
                               .With("number", levelid));
        // A bare throw passes on the original exception with its own type, which a new throw of
        // the caught base reference would lose.
        throw;
    }
}

void Level_generate::StartLevel() {
    // Has to come first: it sets levelid, which the loader, the style and every message below use.
    SetDifficulties();
    std::optional<::Level::LevelStructure> level;
    // A custom level takes precedence over the session's number, which then plays no part in what
    // is loaded.
    if (const CustomLevelFiles* custom = CustomLevel::Current()) {
        level = ::LevelLoader::LevelLoader::LoadTexts(
            custom->Content, custom->Name + "/LevelContent", custom->Settings,
            custom->Name + "/LevelSettings");
    } else {
        level = ::LevelLoader::LevelLoader::Load(levelid);
    }
    if (!level) {
        SetLevelStyle(LevelStyle::None);
        Generation();
        return;
    }
    // Throws when the level has no settings, which ends the start through the catch in Start.
    const ::Level::LevelSettings& settings = level->levelSettings.value();
    // The style is set before building because BuildBackground sizes the backdrop by the style's
    // picture.
    SetLevelStyle(KnownStyle(settings.LevelStyle));
    BuildLevel(*level);
    // Goals are reported once the pieces stand; a scene without a receiver simply goes without
    // them.
    if (auto* receiver = Engine::World::Current().FindObjectOfType<ILevelGoalsReceiver>()) {
        receiver->SetGoals(settings.LevelGoals);
    }
}

// A style the pictures exist for; another number would leave the ground invisible, so it is
// drawn as for None, and said.
LevelStyle Level_generate::KnownStyle(LevelStyle style) const {
    // Last is an end marker and not a style itself, so it is refused too.
    if (style >= LevelStyle::None && style < LevelStyle::Last) return style;
    Engine::Log::Error(::LevelLoader::LevelLoader::SettingsPath(levelid) + ": LevelStyle " +
                       std::to_string(static_cast<int32_t>(style)) +
                       " is not a style (0 to 6); drawn as for 0");
    return LevelStyle::None;
}

void Level_generate::SetLevelStyle(LevelStyle levelStyle) {
    // A custom level passes one fixed number, so its look does not vary with the level number the
    // session happens to hold.
    const int32_t number = CustomLevel::Current() ? CustomLevel::LEVEL_NUMBER : levelid;
    ::Level::LevelStyleHandler::SetLevelStyle(
        ::Level::LevelStyleHandler::Shown(levelStyle, number));
    // A style without a sky leaves the present one in place.
    if (Level* level = Level::Instance(); level && ::Level::LevelStyleHandler::Sky())
        level->SetSky(::Level::LevelStyleHandler::Sky());
}

void Level_generate::BuildLevel(::Level::LevelStructure& levelStructure) {
    // Without settings the list is empty, so any sign cell ends in the IndexError below.
    const std::vector<std::shared_ptr<const std::string>> captions =
        levelStructure.levelSettings ? SharedCaptions(levelStructure.levelSettings->TableCaptions)
                                     : std::vector<std::shared_ptr<const std::string>>{};
    for (::Level::LevelItem& item : levelStructure.levelItems) {
        const ::Level::CellKind* kind = ::Level::FindCellKind(item.Type);
        // Empty cells place nothing but stay in the list, which lets its first and last items
        // serve as the corners further down.
        if (item.Type == LevelItemType::None) continue;
        if (kind && kind->Piece == ::Level::PLAYER_PIECE) {
            // The player already exists in the scene and is moved, not cloned; with several start
            // cells the last one wins.
            Player().SetPosition(Engine::Vec3(item.Position, 0.0f));
            continue;
        }
        // Kept from before the offset so that messages name the right row: a piece in row 3 moved
        // down by half a cell would round to row 4.
        const Engine::Vec2 cellPosition = item.Position;
        const std::optional<Template> piece = kind ? TemplateNamed(kind->Piece) : std::nullopt;
        if (!piece) {
            throw ::Level::NotImplementedError(
                "Level_generate: " + Describe(levelid, item.Type, cellPosition) + " has no piece");
        }
        if (kind->Offset != 0.0f) {
            // This changes the caller's structure, so building the same one twice would lower its
            // pieces twice.
            item.Position = item.Position - Engine::Vec2(0.0f, kind->Offset * BLOCK_SIZE);
        }
        if (item.Type == LevelItemType::Table1 || item.Type == LevelItemType::Table2) {
            // Type 101 reads caption 0 and type 102 caption 1. A type below 101 would wrap to a
            // huge index and be caught by the range check.
            const size_t entry = static_cast<size_t>(item.Type) - 101;
            if (entry >= captions.size()) {
                throw ::Level::IndexError(
                    "Level_generate: " + Describe(levelid, item.Type, cellPosition) + ": " +
                    ::LevelLoader::LevelLoader::SettingsPath(levelid) + " has no caption " +
                    std::to_string(entry) + " for the sign");
            }
            // Each sign overwrites the caption of the one before, so this must run for every sign
            // cell ahead of its Place. The shared pointer keeps the text alive after the local
            // list is gone.
            TemplateComponent<InteractiveSignController>(
                Require(&Level_generate::Sign), &Level_generate::Sign, "InteractiveSignController")
                .Message = captions[entry];
        } else if (::Level::Enums::IsGoalItem(item.Type)) {
            // The goal template is reused in the same way: its type is set anew for each goal
            // cell.
            TemplateComponent<InteractiveGoalController>(
                Require(&Level_generate::Goal), &Level_generate::Goal, "InteractiveGoalController")
                .Type = item.Type;
        }
        Place(*piece, Engine::Vec3(item.Position, 0.0f));
    }
    // An empty level has no corners to frame.
    if (levelStructure.levelItems.empty()) return;
    // Taking the first and last items as upper left and lower right relies on the list running row
    // by row from the top.
    BuildBackground(Engine::Vec3(levelStructure.levelItems.front().Position, 0.0f),
                    Engine::Vec3(levelStructure.levelItems.back().Position, 0.0f));
}

void Level_generate::BuildBackground(Engine::Vec3 upperLeftPosition,
                                     Engine::Vec3 lowerRightPosition) {
    const Engine::Vec3 ul = upperLeftPosition;
    const Engine::Vec3 lr = lowerRightPosition;
    auto renderer = [this](Template field) -> Engine::SpriteRenderer& {
        return TemplateComponent<Engine::SpriteRenderer>(Require(field), field, "SpriteRenderer");
    };
    // The player must already stand at the start cell, since the back wall and the backdrop hang
    // from this height.
    const float pY = Player().Position().y;

    const Engine::Vec2 side(BLOCK_SIZE * 10.0f, ul.y - lr.y);
    // Set once on the template, ahead of both side walls that are cloned from it.
    renderer(&Level_generate::SideWall).SetSize(side);
    // With a centred sprite 10 blocks wide, a centre at -5.5 blocks puts the inner edge at -0.5,
    // the outer side of the cell column at x = 0. The right wall mirrors this from w.
    Place(&Level_generate::SideWall,
          Engine::Vec3((side.x + BLOCK_SIZE) * -0.5f, (side.y - BLOCK_SIZE) * -0.5f, 0.0f));
    const float w = lr.x - ul.x;
    Place(&Level_generate::SideWall,
          Engine::Vec3(w + (side.x + BLOCK_SIZE) * 0.5f, (side.y - BLOCK_SIZE) * -0.5f, 0.0f));

    // The width adds both side walls to the level's: 90 blocks between the corner cells give 110.
    const Engine::Vec2 back(w + 2.0f * side.x, pY - lr.y);
    renderer(&Level_generate::BackWall).SetSize(back);
    // Half the height is taken off because the position is the centre, so the top edge lies half a
    // block plus 1.3 below the player. The depths 2.31 and 2.57 keep wall and backdrop in planes
    // apart from the pieces at 0.
    Place(&Level_generate::BackWall, Engine::Vec3((back.x + BLOCK_SIZE) * 0.5f - side.x,
                                                  pY - (BLOCK_SIZE + back.y) * 0.5f - 1.3f, 2.31f));

    // A style without a backdrop picture gets a backdrop of no height, which draws nothing.
    const Engine::SpritePtr& picture = ::Level::LevelStyleHandler::Background();
    const Engine::Vec2 bg(w + 2.0f * side.x, picture ? picture->Size().y : 0.0f);
    renderer(&Level_generate::Background).SetSize(bg);
    Place(&Level_generate::Background, Engine::Vec3(-side.x, pY - 2.3f, 2.57f));
}

const Engine::Prefab& Level_generate::Require(Template field) const {
    // Every clone is made through this check, so a template left unset in the editor is reported
    // by its field name.
    const Engine::Prefab& prefab = this->*field;
    if (!prefab) {
        throw std::runtime_error("Level_generate: the " + std::string(TemplateName(field)) +
                                 " template is not set");
    }
    return prefab;
}

Engine::SceneObject& Level_generate::Place(Template field, Engine::Vec3 position) {
    return Engine::World::Current().Instantiate(Require(field), &Owner(), position);
}

Engine::SceneObject& Level_generate::Place(Template field, Engine::Vec3 position,
                                           Template rotationOf) {
    // Only the rotation comes from the second template, which therefore has to be set as well.
    return Engine::World::Current().Instantiate(Require(field), &Owner(), position,
                                                Require(rotationOf).Root().Rotation());
}

Engine::SceneObject& Level_generate::Player() const {
    // Looked up by name on each call, so renaming the scene object breaks building.
    Engine::SceneObject* player = Engine::World::Current().Find("Player");
    if (!player) {
        throw std::runtime_error("Level_generate: the level has no scene object named 'Player'");
    }
    return *player;
}

}  // namespace Skipmoor
