#pragma once
// Vocabulary of the graph level layout.
#include <cstdint>

namespace LevelGeneration::Enums {

// Where an edge's end point lies, seen from its start point; level means at most 0.3 apart in y.
enum class BarrierDirection : int32_t {
    Right = 0,
    Left = 1,
    Upper = 2,
    Buttom = 3,
    UpperRight = 4,
    UpperLeft = 5,
    ButtomRight = 6,
    ButtomLeft = 7,
};

// From which end a point's platform is anchored.
enum class PlatformDirection : int32_t {
    // Only the start anchor is set: the platform grows to the right from it.
    Right = 0,
    // Only the end anchor is set: the platform grows to the left from it.
    Left = 1,
    // Both anchors are set.
    Bounded = 2,
};

enum class SceneItemType : int32_t {
    Grass = 0,
    Dirt = 1,
    Spike = 2,
};

}  // namespace LevelGeneration::Enums

namespace LevelGeneration::Enums {

// The direction's name as written in the enumeration, for messages.
constexpr const char* NameOf(BarrierDirection direction) {
    switch (direction) {
        case BarrierDirection::Right: return "Right";
        case BarrierDirection::Left: return "Left";
        case BarrierDirection::Upper: return "Upper";
        case BarrierDirection::Buttom: return "Buttom";
        case BarrierDirection::UpperRight: return "UpperRight";
        case BarrierDirection::UpperLeft: return "UpperLeft";
        case BarrierDirection::ButtomRight: return "ButtomRight";
        case BarrierDirection::ButtomLeft: return "ButtomLeft";
    }
    return "unknown";
}

}  // namespace LevelGeneration::Enums
