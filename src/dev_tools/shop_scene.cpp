/*
 * Reads the mouse and the touches at each frame and, while either is held, writes the pointer's x
 * into the padding of the goods' grid.
 */
#include "dev_tools/shop_scene.h"

#include "engine/input.h"
#include "engine/ui/grid_layout.h"

void ShopScene::Update() {
    const auto& touches = Engine::Input::Touches();
    click = Engine::Input::GetMouseButton(Engine::MouseButton::Left) || !touches.empty();
    if (!click || !Goods) return;
    auto* grid = Goods->GetComponent<Engine::GridLayout>();
    if (!grid) return;
    // A touch without the mouse button leads with the first finger.
    const bool mouse = Engine::Input::GetMouseButton(Engine::MouseButton::Left);
    // front() needs a touch to exist: without the mouse button, click can only be true because
    // touches is not empty.
    const float x = mouse ? Engine::Input::PointerPosition().x : touches.front().Position.x;
    grid->SetLeftPadding(static_cast<int>(x));
}
