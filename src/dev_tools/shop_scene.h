#pragma once
// A development aid: while the primary mouse button or a touch is held, the strip of goods
// follows the pointer horizontally, its grid layout's left padding set to the pointer's x in
// screen pixels. No scene change of the game leads here; the developer scene "Shop" holds it.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

class ShopScene : public Engine::Component {
    SKIPMOOR_COMPONENT(ShopScene)
public:
    // The goods strip; it carries the GridLayout whose left padding moves.
    Engine::Ref<Engine::SceneObject> Goods;
    bool click = false;

    void Update() override;
    void OnPointerDown() override { click = true; }
    void OnPointerUp() override { click = false; }
};
