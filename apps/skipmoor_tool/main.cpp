// skipmoor-tool: headless developer commands over the game's own code.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "engine/util/log.h"
#include "engine/util/temporary_folder.h"
#include "tool_args.h"

namespace {

// One row of the command table. Run receives the arguments after the command's name, and what it
// returns becomes the exit code of the process.
struct Command {
    std::string_view Name;
    std::string_view Usage;
    int (*Run)(SkipmoorTool::CommandArgs args);
};

// One entry per sub-command, in the order of the help text.
constexpr Command COMMANDS[] = {
    {"graph", "graph --edges N --seed S [--difficulty D] [--png FILE]", &SkipmoorTool::RunGraph},
    {"dump-level", "dump-level N [--assets DIR]", &SkipmoorTool::RunDumpLevel},
    {"load-level", "load-level CONTENT_FILE [SETTINGS_FILE]", &SkipmoorTool::RunLoadLevel},
    {"playtest", "playtest FROM TO | --levels FILE [--assets DIR] [--seconds LIMIT] [--jobs N]",
     &SkipmoorTool::RunPlaytest},
    {"render-level", "render-level N|CONTENT SETTINGS OUT.png [--assets DIR] [--scale PX_PER_CELL]",
     &SkipmoorTool::RunRenderLevel},
    {"check-level", "check-level CONTENT SETTINGS [--assets DIR] [--segments N] [--seconds LIMIT]",
     &SkipmoorTool::RunCheckLevel},
    {"level-code",
     "level-code encode NAME [--data DIR] | encode CONTENT SETTINGS [--name NAME] | "
     "decode CODE_OR_FILE --out DIR",
     &SkipmoorTool::RunLevelCode},
    {"publish",
     "publish NAME --catalogue URL [--data DIR] [--author NAME] [--token TOKEN] [--wait SECONDS]",
     &SkipmoorTool::RunPublish},
    {"run", "run --script FILE [--assets DIR]", &SkipmoorTool::RunScript},
    {"soak", "soak --minutes M | --frames N [--seed S] [--assets DIR]", &SkipmoorTool::RunSoak},
};

// The two parts are joined at compile time, so SKIPMOOR_VERSION has to expand to a string literal.
constexpr const char* VERSION = "skipmoor-tool " SKIPMOOR_VERSION;
// A bad command line: usage on stderr and this exit code. Help and version go to stdout, exit 0.
constexpr int USAGE_EXIT = 2;

// The caller picks the stream: stdout when help was asked for, stderr when the command line was
// wrong.
void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: skipmoor-tool <command> [options]\n"
        "       skipmoor-tool --help | --version\n"
        "       skipmoor-tool <command> --help\n"
        "commands:\n",
        out);
    for (const Command& command : COMMANDS) {
        // A string_view carries its length and need not end in a null, so the length is passed as
        // the precision, which printf takes as an int.
        std::fprintf(out, "  %.*s\n", static_cast<int>(command.Usage.size()), command.Usage.data());
    }
}

void PrintCommandUsage(std::FILE* out, const Command& command) {
    std::fprintf(out, "usage: skipmoor-tool %.*s\n", static_cast<int>(command.Usage.size()),
                 command.Usage.data());
}

// Matches a whole argument at any position, so it also finds the option where a value for another
// option was expected.
bool Asks(const std::vector<std::string_view>& args, std::string_view option) {
    return std::find(args.begin(), args.end(), option) != args.end();
}

}  // namespace

int main(int argc, char** argv) {
    // A kill from outside (a test's timeout, Ctrl+C) leaves no settings folder behind.
    Engine::TemporaryFolder::RemoveOnTermination();
    // Skips the program's name and the command's. With argc 4 the list holds the last two
    // arguments; with argc 1 both iterators are argv + 1 and the list is empty, where a fixed argv
    // + 2 would start past the end.
    std::vector<std::string_view> args(argv + std::min(argc, 2), argv + argc);
    std::string_view name = argc >= 2 ? argv[1] : "";
    if (name == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    if (name == "--version") {
        std::puts(VERSION);
        return 0;
    }
    // Names have to match exactly; there are no abbreviations. A matching entry always returns
    // from inside the loop, so the code after it runs only when no command was found.
    for (const Command& command : COMMANDS) {
        if (command.Name != name) continue;
        // Checked before the command sees its arguments, so "graph --edges 5 --help" prints the
        // usage and grows no graph. When --version is given too, help wins.
        if (Asks(args, "--help")) {
            PrintCommandUsage(stdout, command);
            return 0;
        }
        if (Asks(args, "--version")) {
            std::puts(VERSION);
            return 0;
        }
        try {
            // Commands report failure either by their return value, passed on unchanged, or by
            // throwing. A UsageError repeats the command's usage line and exits with 2; other
            // standard exceptions are logged and exit with 1. Since a command may also return 2
            // itself, as level-code does for a bad code, that number alone does not prove a usage
            // error.
            return command.Run(args);
        } catch (const SkipmoorTool::UsageError& error) {
            std::fprintf(stderr, "skipmoor-tool %s: %s\n", argv[1], error.what());
            PrintCommandUsage(stderr, command);
            return USAGE_EXIT;
        } catch (const std::exception& error) {
            Engine::Log::SetQuiet(false);  // a command's runs may have quietened it
            Engine::Log::Error(std::string("skipmoor-tool ") + argv[1] + ": " + error.what());
            return 1;
        }
    }
    // With no command given there is no name to complain about, so just the general usage is
    // printed; the exit code is the same.
    if (argc >= 2) std::fprintf(stderr, "skipmoor-tool: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return USAGE_EXIT;
}
