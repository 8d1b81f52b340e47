#include "playtest/playtest_moves.h"

#include <cmath>

namespace Skipmoor::Playtest {

namespace {

// Closer than this horizontally, the target counts as straight above or below.
constexpr float SAME_COLUMN = 0.4f;
// Higher than this above the player, a target is worth jumping for before running.
constexpr float WELL_ABOVE = 1.5f;

struct MoveTraits {
    int Run;  // -1 left, 0 none, 1 right
    bool Jump;
    char Letter;
};

constexpr std::array<MoveTraits, MOVE_COUNT> TRAITS = {{
    {1, false, 'R'},   // Right
    {1, true, 'r'},    // RightJump
    {0, true, 'J'},    // Jump
    {0, false, '-'},   // None
    {-1, true, 'l'},   // LeftJump
    {-1, false, 'L'},  // Left
}};

const MoveTraits& TraitsOf(Move move) { return TRAITS.at(static_cast<size_t>(move)); }

}  // namespace

Attempts::Controls ControlsOf(Move move, int frameInSegment) {
    const MoveTraits& traits = TraitsOf(move);
    return {traits.Run > 0, traits.Run < 0, traits.Jump && frameInSegment == 0};
}

char MoveLetter(Move move) { return TraitsOf(move).Letter; }

std::string PlanText(const std::vector<Move>& plan) {
    std::string text;
    text.reserve(plan.size());
    for (Move move : plan) text += MoveLetter(move);
    return text;
}

std::array<Move, MOVE_COUNT> MovesToward(Engine::Vec2 from, Engine::Vec2 target) {
    using enum Move;
    const float dx = target.x - from.x;
    const bool above = target.y - from.y > WELL_ABOVE;
    if (std::abs(dx) < SAME_COLUMN) return {Jump, RightJump, LeftJump, None, Right, Left};
    if (dx > 0.0f) {
        if (above) return {RightJump, Right, Jump, None, LeftJump, Left};
        return {Right, RightJump, Jump, None, LeftJump, Left};
    }
    if (above) return {LeftJump, Left, Jump, None, RightJump, Right};
    return {Left, LeftJump, Jump, None, RightJump, Right};
}

}  // namespace Skipmoor::Playtest
