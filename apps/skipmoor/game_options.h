#pragma once
// The game's command line.
#include <cstdint>
#include <string>

namespace Skipmoor {

struct GameOptions {
    std::string Assets;           // empty: the asset folder beside the executable
    std::string Data;             // empty: the user's data folder
    std::string Scene;            // empty: the title, or the gameplay scene with --level
    int32_t Level = 0;            // 0: no level chosen
    std::string Edit;             // a saved level's name or a level file for the editor
    std::string Open;             // a level code, a link or an exported level file to open
    std::string Catalogue;        // empty: the community catalogue of the settings or default
    int64_t QuitAfterFrames = 0;  // 0: run until the window is closed
    bool Dev = false;             // developer features: F3 guides, right-click screenshots
    bool TouchScreen = false;     // the mouse is a touch screen: the on-screen buttons show
    bool Help = false;
    bool Version = false;
};

// Reads argv into options; the reason when an option is unknown, lacks its value or has a bad
// one, empty when the command line is good.
std::string ParseGameOptions(int argc, char** argv, GameOptions& options);

// The usage text, one option a line.
const char* GameUsage();

}  // namespace Skipmoor
