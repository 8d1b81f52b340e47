#pragma once
// The assists a player switched on in the options, as the gameplay scene applies them to the
// level being played: the world's pace, auto-run and the two forgiving jump timings. The bot's
// levels are built in worlds of their own and never see them, so its verdicts hold for the plain
// rules. A win made with any of them on is marked in the settings store (ASSISTED_WIN_PREFIX and
// the level's number), so that the level's best time can show it.
#include <cstdint>
#include <string>

namespace Skipmoor {

struct PlayAssists {
    float Speed = 1.0f;  // of the world's pace: 0.6 to 1
    bool AutoRun = false;
    bool JumpBuffer = false;
    bool CoyoteTime = false;

    // As the options store them.
    static PlayAssists Stored();
    // Whether any is on: a win with one is marked.
    bool Any() const { return Speed < 1.0f || AutoRun || JumpBuffer || CoyoteTime; }
    // Sets the world's pace (the fixed physics step stays as it is: fewer steps a second run)
    // and hands the rest to the current scene's input and player.
    void Apply() const;
};

inline constexpr const char* ASSISTED_WIN_PREFIX = "assisted_win_";

// Marks the level's latest win as made with an assist (1) or without (0).
void StoreAssistedWin(int32_t level, bool assisted);
bool AssistedWin(int32_t level);

}  // namespace Skipmoor
