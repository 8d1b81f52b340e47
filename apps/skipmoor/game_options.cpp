/*
 * Turns the words of the command line into a GameOptions and holds the help text that goes with
 * them. ParseGameOptions walks the words once, left to right, and stops at the first bad one,
 * returning a message for the caller to print; fields set before that word stay set. Numeric
 * options go through ParsePositive, whose 0 doubles as "not a valid number", so 0 can stay the
 * "not given" value of those fields. An option given twice simply overwrites its earlier value.
 */
#include "game_options.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Skipmoor {

namespace {

// A whole number from 1 to max, or 0 when the text is not one.
template <typename T>
T ParsePositive(std::string_view text, T max) {
    // Stays 0 when from_chars finds no digits or the number overflows T, since it writes nothing
    // on an error.
    T value = 0;
    auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Also demands that the digits reach the end of the text: "12x" parses as 12 but stops at the
    // x, so it is refused.
    bool whole = error == std::errc() && last == text.data() + text.size();
    return whole && value >= 1 && value <= max ? value : 0;
}

}  // namespace

const char* GameUsage() {
    return "usage: skipmoor [options] [FILE.skipmoor-level]\n"
           "  --assets DIR             pictures, sounds and levels (default: beside the program)\n"
           "  --data DIR               settings and screenshots (default: the user's data folder)\n"
           "  --level N                plays level N in the gameplay scene\n"
           "  --edit FILE_OR_NAME      opens the level editor on a level of \"My levels\" or a\n"
           "                           level file (its settings file beside it)\n"
           "  --open CODE|LINK|FILE    opens a shared level: a level code, a link to one, or an\n"
           "                           exported .skipmoor-level file (a FILE alone does the same)\n"
           "  --catalogue URL          the community catalogue (default: http://127.0.0.1:8080)\n"
           "  --scene NAME             opens that scene instead of the title (developer scenes:\n"
           "                           GraphicsTest, GraphPreview, LevelPlaytest, Shop,\n"
           "                           SignBoards; the level editor is LevelEditor)\n"
           "  --dev                    developer features: F3 guide lines, screenshots on a\n"
           "                           right click\n"
           "  --touch-screen           the mouse is a touch screen (one the system reports as\n"
           "                           a mouse): the on-screen buttons show from the start\n"
           "  --quit-after-frames N    ends the game by itself after N drawn frames\n"
           "  --help                   shows this text\n"
           "  --version                shows the game's version\n";
}

std::string ParseGameOptions(int argc, char** argv, GameOptions& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view name = argv[i];
        // Tells only that another word follows; it matters just for the options that take a value.
        bool hasValue = i + 1 < argc;
        // The order of this chain matters. Switches without a value come first, then a bare word,
        // then the check for unknown names, then the check for a missing value, so each branch
        // that reads argv[++i] knows the word exists. A bare word counts as the file only while
        // Open is empty; a second one is reported as an unknown option.
        if (name == "--help") options.Help = true;
        else if (name == "--version") options.Version = true;
        else if (name == "--dev") options.Dev = true;
        else if (name == "--touch-screen") options.TouchScreen = true;
        else if (!name.starts_with("--") && options.Open.empty()) options.Open = name;
        else if (name != "--open" && name != "--assets" && name != "--data" && name != "--scene" &&
                 name != "--level" && name != "--edit" && name != "--quit-after-frames" &&
                 name != "--catalogue")
            return "unknown option '" + std::string(name) + "'";
        else if (!hasValue) return std::string(name) + " needs a value";
        else if (name == "--assets") options.Assets = argv[++i];
        else if (name == "--data") options.Data = argv[++i];
        else if (name == "--scene") options.Scene = argv[++i];
        else if (name == "--edit") options.Edit = argv[++i];
        else if (name == "--open") options.Open = argv[++i];
        else if (name == "--catalogue") options.Catalogue = argv[++i];
        else if (name == "--level") {
            // "0", "-3", "abc" and 2147483648 all come back as 0 and are refused below.
            options.Level = ParsePositive<int32_t>(argv[++i], INT32_MAX);
            if (options.Level == 0) return "--level needs a whole number from 1 on";
        } else {
            // Only --quit-after-frames can get here, as every other accepted name has its own
            // branch above. A new option with a value needs both a place in the list of known
            // names and its own branch before this one.
            options.QuitAfterFrames = ParsePositive<int64_t>(argv[++i], INT64_MAX);
            if (options.QuitAfterFrames == 0)
                return "--quit-after-frames needs a whole number from 1 on";
        }
    }
    return "";
}

}  // namespace Skipmoor
