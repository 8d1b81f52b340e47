// skipmoor-catalogue: the community catalogue's server, its upload workers and its moderation.
#include <cstdio>
#include <exception>
#include <string_view>

#include "catalogue_args.h"
#include "commands.h"

namespace {

// Ties a command's name to its usage line and the function that runs it.
struct Command {
    std::string_view Name;
    std::string_view Usage;
    int (*Run)(CatalogueApp::CommandArgs args);
};

// Drives both the dispatch in main and the printed usage, so a new command needs only an entry
// here and its function.
constexpr Command COMMANDS[] = {
    {"serve",
     "serve --port N --data DIR [--database URL] [--web DIR] [--host ADDRESS] [--workers N] "
     "[--threads N] [--assets DIR] [--check-seconds S] [--share-port] [--behind-proxy]",
     &CatalogueApp::RunServe},
    {"work", "work --data DIR [--database URL] [--assets DIR] [--check-seconds S]",
     &CatalogueApp::RunWork},
    {"admin", "admin --data DIR [--database URL] reports | hide ID | restore ID | ban TOKEN_HASH",
     &CatalogueApp::RunAdmin},
};

constexpr int USAGE_EXIT = 2;

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: skipmoor-catalogue <command> [options]\n"
        "       skipmoor-catalogue --help | --version\n"
        "commands:\n",
        out);
    for (const Command& command : COMMANDS) {
        // A string_view need not end in a null character, so the length is passed along, as the
        // int that %.*s expects.
        std::fprintf(out, "  %.*s\n", static_cast<int>(command.Usage.size()), command.Usage.data());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Without arguments this is empty, matches no command and falls through to the usage at the
    // end.
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    if (first == "--version") {
        std::puts("skipmoor-catalogue " SKIPMOOR_VERSION);
        return 0;
    }
    for (const Command& command : COMMANDS) {
        if (command.Name != first) continue;
        // Only looked for directly after the command's name; anywhere later the word is left to
        // the command's own parsing.
        if (argc > 2 && std::string_view(argv[2]) == "--help") {
            std::printf("usage: skipmoor-catalogue %.*s\n", static_cast<int>(command.Usage.size()),
                        command.Usage.data());
            return 0;
        }
        try {
            // Skips the program and command names. A matched name means argc is at least 2, so the
            // count cannot go below zero.
            return command.Run({argv + 2, static_cast<size_t>(argc - 2)});
        } catch (const CatalogueApp::UsageError& error) {
            // UsageError derives from std::runtime_error, so its handler must stand before the
            // general one. It adds the usage of this command alone.
            std::fprintf(stderr, "skipmoor-catalogue %s: %s\n", argv[1], error.what());
            std::fprintf(stderr, "usage: skipmoor-catalogue %.*s\n",
                         static_cast<int>(command.Usage.size()), command.Usage.data());
            return USAGE_EXIT;
        } catch (const std::exception& error) {
            // Other failures give 1 and no usage, so scripts can tell them from a mistyped command
            // line.
            std::fprintf(stderr, "skipmoor-catalogue %s: %s\n", argv[1], error.what());
            return 1;
        }
    }
    // An empty first word gets the usage without this message; both cases exit with 2.
    if (!first.empty()) {
        std::fprintf(stderr, "skipmoor-catalogue: unknown command '%s'\n", argv[1]);
    }
    PrintUsage(stderr);
    return USAGE_EXIT;
}
