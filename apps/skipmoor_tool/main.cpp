// skipmoor-tool: headless developer commands over the game's own code.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "platform/util/log.h"
#include "tool_args.h"

namespace {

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
    {"playtest", "playtest FROM TO [--assets DIR] [--seconds LIMIT] [--jobs N]",
     &SkipmoorTool::RunPlaytest},
    {"render-level", "render-level N OUT.png [--assets DIR] [--scale PX_PER_CELL]",
     &SkipmoorTool::RunRenderLevel},
    {"run", "run --script FILE [--assets DIR]", &SkipmoorTool::RunScript},
    {"soak", "soak --minutes M [--seed S] [--assets DIR]", &SkipmoorTool::RunSoak},
};

void PrintUsage() {
    std::fputs("usage: skipmoor-tool <command> [options]\ncommands:\n", stderr);
    for (const Command& command : COMMANDS) {
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(command.Usage.size()),
                     command.Usage.data());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return 1;
    }
    std::string_view name = argv[1];
    std::vector<std::string_view> args(argv + 2, argv + argc);
    for (const Command& command : COMMANDS) {
        if (command.Name != name) continue;
        try {
            return command.Run(args);
        } catch (const SkipmoorTool::UsageError& error) {
            std::fprintf(stderr, "skipmoor-tool %s: %s\nusage: skipmoor-tool %.*s\n", argv[1],
                         error.what(), static_cast<int>(command.Usage.size()),
                         command.Usage.data());
            return 1;
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("skipmoor-tool ") + argv[1] + ": " + error.what());
            return 1;
        }
    }
    std::fprintf(stderr, "skipmoor-tool: unknown command '%s'\n", argv[1]);
    PrintUsage();
    return 1;
}
