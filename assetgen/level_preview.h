#pragma once

#include <string>

#include "asset_sink.h"

namespace AssetGen {

// A small made-up level in one style, built from the pictures already in the sink: how the
// style's ground, enemy and backdrop read together with the player and the pieces.
Canvas DrawLevelPreview(const AssetSink& sink, const std::string& style);

}  // namespace AssetGen
