#pragma once
// Codes that are no good level, each with a part of the one line that must say why: cut short,
// a changed character, a decompression bomb, a newer version, a name with '/', more cells than
// the reader takes, and a cell kind without a piece.
#include <string>
#include <utility>
#include <vector>

#include "level_content/level_code.h"

inline std::vector<std::pair<std::string, std::string>> BadLevelCodes() {
    using Level::LevelCode;
    const std::string settings = R"({"LevelStyle":1,"TableCaptions":[],"LevelGoals":[]})";
    const auto sections = [&](const std::string& name, const std::string& content) {
        return LevelCode::Section('N', name) + LevelCode::Section('C', content) +
               LevelCode::Section('S', settings);
    };
    const std::string good = LevelCode::Encode({"Good", "0;66;88\r\n10;10;10\r\n", settings, {}});
    std::string flipped = good;
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'Q' ? 'R' : 'Q';
    std::string overCap;
    for (int i = 0; i <= (1 << 20); ++i) overCap += "0;";
    return {
        {good.substr(0, good.size() - 3), "is cut short"},
        {flipped, "is damaged"},
        {LevelCode::FrameCode(1, sections("Bomb", std::string(9 << 20, ' '))),
         "inflates to more than"},
        {LevelCode::FrameCode(2, sections("Later", "0\r\n")), "made with a newer Skipmoor"},
        {LevelCode::FrameCode(1, sections("../up", "0\r\n")), "which is not a level name"},
        {LevelCode::FrameCode(1, sections("Huge", overCap + "0\r\n")), "more than 1048576 cells"},
        {LevelCode::FrameCode(1, sections("Odd", "0;3\r\n")), "cell kind 3 has no piece"},
    };
}
