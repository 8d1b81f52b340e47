// The developer scene "Shop", reached only with `skipmoor --scene Shop`:
//
//   Camera                   clears the screen behind the interface
//   ShopCanvas
//   ├── Goods                a row of the game's pickups in a grid layout, moved by ShopScene
//   └── Hint                 what to do
//   Shop                     ShopScene, the goods strip as its Goods
#include <string>

#include "dev_tools/shop_scene.h"
#include "engine/graphics/camera.h"
#include "engine/scene.h"
#include "engine/ui/grid_layout.h"
#include "game_core/cell_kinds.h"
#include "game_ui/ui_kit.h"
#include "scenes/scenes.h"

namespace Skipmoor {

namespace {

using K = ::Level::Enums::LevelItemType;
constexpr K GOODS[] = {K::Coin, K::SuperCoin, K::ExtraLife, K::Food, K::Map, K::MoneyBag};
constexpr float CELL = 140.0f;

}  // namespace

void BuildShop(Engine::World& world) {
    world.CreateObject("Camera").AddComponent<Engine::Camera>().SetOrthographic(true);
    Engine::SceneObject& canvas = UiKit::Canvas(world, "ShopCanvas");
    Engine::SceneObject& goods =
        UiKit::Group(canvas, "Goods", {UiKit::BOTTOM_LEFT, {640.0f, 360.0f}, {1280.0f, CELL}});
    auto& grid = goods.AddComponent<Engine::GridLayout>();
    grid.CellSize = {CELL, CELL};
    grid.Spacing = {20.0f, 0.0f};
    grid.Columns = static_cast<int>(std::size(GOODS));
    for (const K kind : GOODS) {
        const std::string picture(::Level::CellKindOf(kind).Picture);
        UiKit::Picture(goods, "Item", picture.c_str(), {});
    }
    UiKit::Label(canvas, "Hint", "Hold the mouse button and move: the goods follow", 28.0f,
                 {UiKit::TOP, {0.0f, -60.0f}, {1000.0f, 50.0f}});
    world.CreateObject("Shop").AddComponent<ShopScene>().Goods = &goods;
}

}  // namespace Skipmoor
