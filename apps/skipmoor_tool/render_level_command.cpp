// render-level N OUT.png [--assets DIR] [--scale PX_PER_CELL]: a picture of the whole of level N
// as the game builds it: every piece, the walls and the backdrop, and the player at the start,
// seen straight on through an orthographic view, without a window. With a grid file and a
// settings file in place of N (render-level CONTENT SETTINGS OUT.png), the level of that pair.
#include <cstdio>
#include <string>

#include "commands.h"
#include "engine/util/log.h"
#include "level_picture/level_picture.h"
#include "level_tool_setup.h"
#include "scenes/game_services.h"
#include "scenes/infinity_level.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

constexpr float DEFAULT_PIXELS_PER_CELL = 16.0f;
constexpr float MAX_PIXELS_PER_CELL = 256.0f;

}  // namespace

int RunRenderLevel(CommandArgs args) {
    if (args.size() < 2) throw UsageError("needs a level number and a PNG file");
    const bool pair = !IsLevelNumber(args[0]);
    if (pair && args.size() < 3)
        throw UsageError("needs a grid file, a settings file and a PNG file");
    const int32_t level = pair ? Skipmoor::CustomLevel::LEVEL_NUMBER : LevelNumber(args[0]);
    const std::string file(args[pair ? 2 : 1]);
    ToolArgs options(args.subspan(pair ? 3 : 2), {"--assets", "--scale"});
    const float pixelsPerCell =
        options.GetFloat("--scale", 1.0f, MAX_PIXELS_PER_CELL, DEFAULT_PIXELS_PER_CELL);
    // Read before the log goes quiet, so that a bad pair is reported.
    if (pair) Skipmoor::CustomLevel::Set(ReadLevelPair(args[0], args[1]));
    PrepareLevelRuns(options);

    const Skipmoor::LevelPicture picture(
        {level, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices});
    // The level is built; what goes wrong from here (a device or a folder at the path, a full
    // disk) is said in one line.
    Engine::Log::SetQuiet(false);
    if (!picture.WritePng(pixelsPerCell, file)) return 1;
    const std::string what = pair ? std::string(args[0]) : "level " + std::to_string(level);
    const Engine::Rect area = picture.Area();
    std::printf("%s: %s, %.1f x %.1f units at %.0f pixels per cell\n", file.c_str(), what.c_str(),
                area.width, area.height, pixelsPerCell);
    return 0;
}

}  // namespace SkipmoorTool
