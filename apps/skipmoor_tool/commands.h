#pragma once
// The sub-commands of skipmoor-tool. Each takes the arguments after its name and returns the
// process exit code; a bad argument is reported on stderr and gives 1.
#include <span>
#include <string_view>

namespace SkipmoorTool {

using CommandArgs = std::span<const std::string_view>;

// graph --edges N --seed S [--difficulty D] [--png FILE]
int RunGraph(CommandArgs args);

// dump-level N [--assets DIR]
int RunDumpLevel(CommandArgs args);

// load-level CONTENT_FILE [SETTINGS_FILE]
int RunLoadLevel(CommandArgs args);

// run --script FILE [--assets DIR]: the whole game, headless, driven by a script of inputs
int RunScript(CommandArgs args);

// soak --minutes M | --frames N [--seed S] [--assets DIR]: the whole game played at random for M
// minutes or N frames; fails on an unexpected error, a game that stops answering, or memory that
// keeps growing
int RunSoak(CommandArgs args);

// playtest FROM TO [--assets DIR] [--seconds LIMIT] [--jobs N]
int RunPlaytest(CommandArgs args);

// render-level N OUT.png [--assets DIR] [--scale PX_PER_CELL], or CONTENT SETTINGS in place of N
int RunRenderLevel(CommandArgs args);

// check-level CONTENT SETTINGS [--assets DIR] [--segments N]: the playtest bot's verdict
int RunCheckLevel(CommandArgs args);

// level-code encode NAME [--data DIR] | encode CONTENT SETTINGS [--name NAME]
// level-code decode CODE_OR_FILE --out DIR: a level as a line of text and back
int RunLevelCode(CommandArgs args);

// publish NAME --catalogue URL [--data DIR] [--author NAME] [--token TOKEN] [--wait SECONDS]:
// a level of "My levels" uploaded to a community catalogue, and its check waited for
int RunPublish(CommandArgs args);

}  // namespace SkipmoorTool
