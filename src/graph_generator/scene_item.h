#pragma once
// One tile of a graph level at a world position, a whole number of blocks on each axis.
#include <vector>

#include "engine/math.h"
#include "graph_generator/generation_enums.h"

namespace LevelGeneration {

class SceneItem {
public:
    SceneItem(Engine::Vec2 position, Enums::SceneItemType type) : Position(position), Type(type) {}

    Engine::Vec2 Position;
    Enums::SceneItemType Type;
};

using SceneItemList = std::vector<SceneItem>;

}  // namespace LevelGeneration
