#pragma once
// Scripts of timed inputs for the headless game, one step a line; '#' starts a comment, blank
// lines are skipped:
//   wait SECONDS      run the game for that many simulated seconds (60 frames a second)
//   press KEY         hold a key down from the next frame on
//   release KEY       let it go
//   tap KEY           hold a key for one frame, then let it go
//   click NAME        press the mouse over the middle of the active widget NAME for one frame,
//                     then release it there for one frame (a click)
// KEY is a key's name from the key-name table (engine/actions/key_names.h), in any case: Space,
// Enter, Escape, Left, Right, Up, Down, A to Z, F1 to F12, Left Shift and every other key. The
// game's actions answer to whatever keys the player bound, so "press Space" jumps by default.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "headless/headless_game.h"

namespace Skipmoor::Headless {

enum class StepKind { Wait, Press, Release, Tap, Click };

struct Step {
    StepKind Kind;
    int Line;
    int Frames = 0;     // wait
    Engine::Key Key{};  // press, release, tap
    std::string Name;   // click
};

// A script error: the file, the line and what is wrong with it.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

// The largest script read: far more than hours of play need.
inline constexpr uint64_t MAX_SCRIPT_SIZE = 1 << 20;

// The steps of a script's text; a ScriptError names `name` and the first bad line.
std::vector<Step> ParseScript(std::string_view text, const std::string& name);
// The steps of the script file at `path`, a regular file (or a link to one) of at most
// MAX_SCRIPT_SIZE bytes; a ScriptError names the first bad line, a std::runtime_error a file
// that cannot be read or is refused.
std::vector<Step> ReadScript(const std::string& path);

// Plays one step of the script `script`; a click on no active widget is a ScriptError.
void Perform(const Step& step, const std::string& script, HeadlessGame& game);

}  // namespace Skipmoor::Headless
