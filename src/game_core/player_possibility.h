#pragma once
// The player's reach, which fixes the size of one grid cell of a level.

namespace Level {

struct PlayerPossibility {
    // World size of one grid cell, in units.
    static constexpr float BlockSize = 1.28f;
    // Longest forward jump, in cells.
    static constexpr float MaxForwardJumpLength = 8.0f;
    // Highest jump, in cells.
    static constexpr float MaxJumpHeigth = 5.0f;
    // Ordinary jump height, in cells.
    static constexpr float JumpHeigth = 2.0f;
};

}  // namespace Level
