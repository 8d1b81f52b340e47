#pragma once
// What lies at a point of a level graph: a platform built in a local frame whose entry and exit
// are the free cells just outside its two ends.
#include "graph_generator/scene_item_layout.h"

namespace LevelGeneration::Platforms {

class IPointPlatform : public ISceneItemLayout {};

class DefaultPlatform : public SceneItemLayout<IPointPlatform> {};

}  // namespace LevelGeneration::Platforms
