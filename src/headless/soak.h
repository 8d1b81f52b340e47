#pragma once
// The soak: the whole game, headless from the title, played at random for a time of wall clock,
// failing on any error line in the log, an exception escaping the game, a game that stops
// answering (a pause, resume or quit without effect, a screen it never leaves), or memory that
// keeps growing after the first minute (see MemoryWatch).
//
// The player's choices come from a generator of its own, seeded by the caller: the game's own
// generator is reseeded by every level start. The game runs on simulated time, so the seed and
// the frame number in a failure's message lead back to the same place.
//
// What the player does: every level is unlocked in the stored progress first, so that any slot
// of any page is playable. From the title it opens the level select, turns a few pages (levels 1
// to 300), picks a slot; in play it holds right or left with jumps, or stands still, in bursts,
// pauses and resumes or quits, takes Next or quits at a win. Deaths and game overs come by
// themselves. Wins come rarely by playing at random, so now and then the player raises the goal
// flag's class-wide event itself, as touching the flag does: levels without goals (the generated
// ones) are won by it, levels with goals not met are not. An attempt that has been played for 90
// simulated seconds is left through the pause menu. First and now and then the title's pencil
// opens the level editor instead (headless/soak_editor.h), whose test plays end back in the editor;
// a level pasted there as a code opens the shared level's screen, saved, played or left.
#include <cstdint>
#include <deque>
#include <string>

#include "headless/headless_game.h"
#include "headless/memory_watch.h"
#include "headless/soak_editor.h"

namespace Skipmoor::Headless {

struct SoakCounts {
    long long Attempts = 0;
    long long ScenesOpened = 0;
    long long Wins = 0;
    long long Deaths = 0;
    long long GameOvers = 0;
    long long Pauses = 0;
    long long Quits = 0;
    long long Nexts = 0;
    long long FlagEvents = 0;
    int32_t HighestLevel = 0;
    EditorCounts Editor;
};

struct SoakOutcome {
    SoakCounts Counts;
    double WallSeconds = 0.0;
    // Empty when the run passed; otherwise what failed, with the frame and the seed.
    std::string Failure;
    // The last log lines with their frames, the player's own flag events among them.
    std::deque<std::string> Recent;
};

// How long a soak plays: until `Minutes` of wall time have passed or, when `Frames` is above 0,
// that many frames have been played, whichever comes first. A count of frames plays the same
// share of the game on a fast machine and on a loaded one.
struct SoakLength {
    double Minutes = 0.0;
    long long Frames = 0;
};

// Plays `game` (its title not yet open) for `length`, sampling `memory` as it goes.
SoakOutcome PlaySoak(HeadlessGame& game, SoakLength length, uint32_t seed, MemoryWatch& memory);

}  // namespace Skipmoor::Headless
