#pragma once
// The bot's vocabulary: a move holds the run controls for one segment of play and presses jump
// on the segment's first frame. Two jump moves in a row make the air jump, a jump move after a
// plain one jumps later.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "level_attempt/level_attempt.h"

namespace Skipmoor::Playtest {

enum class Move : uint8_t { Right = 0, RightJump = 1, Jump = 2, None = 3, LeftJump = 4, Left = 5 };

inline constexpr size_t MOVE_COUNT = 6;

// The controls of a move at a frame of its segment (0 is the first).
Attempts::Controls ControlsOf(Move move, int frameInSegment);

// One letter per move ("R", "r", "J", "-", "l", "L"), for plans in reports.
char MoveLetter(Move move);
std::string PlanText(const std::vector<Move>& plan);

// Every move, in the order worth trying first for a player at `from` heading for `target`: runs
// towards it first, with the jumps first when it lies well above.
std::array<Move, MOVE_COUNT> MovesToward(Engine::Vec2 from, Engine::Vec2 target);

}  // namespace Skipmoor::Playtest
