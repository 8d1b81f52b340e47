// render-level N OUT.png [--assets DIR] [--scale PX_PER_CELL]: a picture of the whole of level N
// as the game builds it: every piece, the walls and the backdrop, and the player at the start,
// seen straight on through an orthographic view, without a window. With a grid file and a
// settings file in place of N (render-level CONTENT SETTINGS OUT.png), the level of that pair.
#include <algorithm>
#include <cstdio>
#include <string>

#include "commands.h"
#include "content/game_services.h"
#include "content/infinity_level.h"
#include "entities/level.h"
#include "game_core/player_possibility.h"
#include "level_tool_setup.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_to_png.h"
#include "playtest/playtest_attempt.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

constexpr float CELL = Level::PlayerPossibility::BlockSize;
// Cells shown around the level's pieces: a strip of each side wall and of what lies below.
constexpr float MARGIN_CELLS = 2.0f;
constexpr float DEFAULT_PIXELS_PER_CELL = 16.0f;
constexpr float MAX_PIXELS_PER_CELL = 256.0f;

}  // namespace

int RunRenderLevel(CommandArgs args) {
    if (args.size() < 2) throw UsageError("needs a level number and a PNG file");
    const bool pair = !IsLevelNumber(args[0]);
    if (pair && args.size() < 3)
        throw UsageError("needs a grid file, a settings file and a PNG file");
    const int32_t level = pair ? 1 : LevelNumber(args[0]);
    const std::string file(args[pair ? 2 : 1]);
    ToolArgs options(args.subspan(pair ? 3 : 2), {"--assets", "--scale"});
    const float pixelsPerCell =
        options.GetFloat("--scale", 1.0f, MAX_PIXELS_PER_CELL, DEFAULT_PIXELS_PER_CELL);
    // Read before the log goes quiet, so that a bad pair is reported.
    if (pair) Skipmoor::CustomLevel::Set(ReadLevelPair(args[0], args[1]));
    PrepareLevelRuns(options);

    Skipmoor::Playtest::LevelAttempt attempt(
        {level, Skipmoor::INFINITY_LEVEL_SCENE, &Skipmoor::AddSimulationServices});
    Skipmoor::Level* built = Skipmoor::Level::Instance();
    Engine::Color background{0.19f, 0.3f, 0.47f, 1.0f};
    if (built && built->playerCamera && built->playerCamera->Camera()) {
        background = built->playerCamera->Camera()->BackgroundColor();
    }
    // The camera's own backdrop travels with the camera and is not part of the level.
    if (built && built->background) built->background->Owner().SetActive(false);

    const Skipmoor::Playtest::LevelLayout& layout = attempt.Layout();
    const float margin = MARGIN_CELLS * CELL;
    const Engine::Vec2 min{std::min(layout.Min.x, layout.Start.x) - margin - CELL * 0.5f,
                           std::min(layout.Min.y, layout.Start.y) - margin - CELL * 0.5f};
    const Engine::Vec2 max{std::max(layout.Max.x, layout.Start.x) + margin + CELL * 0.5f,
                           std::max(layout.Max.y, layout.Start.y) + margin + CELL * 0.5f};
    const Engine::Rect area{min.x, min.y, max.x - min.x, max.y - min.y};
    if (!Engine::RenderAreaToPng(area, pixelsPerCell / CELL, background, file)) return 1;
    const std::string what = pair ? std::string(args[0]) : "level " + std::to_string(level);
    std::printf("%s: %s, %.1f x %.1f units at %.0f pixels per cell\n", file.c_str(), what.c_str(),
                area.width, area.height, pixelsPerCell);
    return 0;
}

}  // namespace SkipmoorTool
