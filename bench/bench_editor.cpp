// The level editor headless on levels of growing size, from 1,024 cells to the level reader's
// cap (sizes above the cap are skipped): opening a saved level (its two files read, the grid
// completed and the first frame drawn), and one frame of the editor while the view pans and the
// pencil paints a cell a frame (a stroke, one undo step, every ten frames), zoomed out as far as
// the editor goes, over the hills. The counters give
// the median, the 99th percentile and the longest frame in milliseconds, and the picture objects
// the grid holds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "editor/editor_grid_view.h"
#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
#include "editor/level_library.h"
#include "headless/headless_game.h"
#include "level_content/level_loader.h"

namespace {

using namespace Skipmoor::Editor;
using Skipmoor::Headless::HeadlessGame;
using K = Level::Enums::LevelItemType;

constexpr const char* LEVEL_NAME = "Big";

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// A level of about this many cells, as wide as it is tall up to 256 rows: hills of land with
// coins above them and spikes now and then, the start on the left and the flag on the right.
LevelDocument BigLevel(int64_t cells) {
    const auto rows =
        static_cast<int32_t>(std::min<int64_t>(LevelDocument::MAX_ROWS, 16 + cells / 1024));
    const auto columns = static_cast<int32_t>(cells / rows);
    LevelDocument level(rows, columns);
    for (int32_t c = 0; c < columns; ++c) {
        const int32_t height = 2 + (c / 7) % (rows / 3);
        level.Fill({rows - height, c}, {rows - 1, c}, K::Land);
        if (c % 5 == 0) level.Set({rows - height - 2, c}, K::Coin);
        if (c % 23 == 11) level.Set({rows - height - 1, c}, K::Spike);
    }
    level.Set({rows - 4, 1}, K::Start);
    level.Set({0, columns - 2}, K::Finish);
    return level;
}

struct EditorAtSize {
    explicit EditorAtSize(benchmark::State& state) : game(SKIPMOOR_BUILD_ASSETS) {
        const int64_t cells = state.range(0);
        if (static_cast<size_t>(cells) > LevelLoader::LevelLoader::MAX_CELLS) {
            state.SkipWithError("larger than the level reader takes");
            return;
        }
        level = BigLevel(cells);
        Library().Save(LEVEL_NAME, level);
        EditorSession::Reset();
        game.Open("LevelEditor");
        game.Frames(2);
        ready = true;
    }
    LevelLibrary Library() { return LevelLibrary(game.DataFolder() / "levels"); }
    const EditorGridView& Grid() {
        return *game.World().FindObjectOfType<LevelEditorScene>()->Grid;
    }
    void Report(benchmark::State& state, const std::vector<double>& milliseconds) {
        state.counters["cells"] = static_cast<double>(level.Rows() * level.Columns());
        state.counters["pictures_held"] = static_cast<double>(Grid().PiecesHeld());
        state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
        state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
        state.counters["max_ms"] = Percentile(milliseconds, 1.0);
    }

    HeadlessGame game;
    LevelDocument level;
    bool ready = false;
};

void BM_EditorOpenLevel(benchmark::State& state) {
    EditorAtSize editor(state);
    if (!editor.ready) return;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        EditorSession::Current().Load(editor.Library().Open(LEVEL_NAME), LEVEL_NAME);
        editor.game.Frames(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000.0);
    }
    editor.Report(state, milliseconds);
}

void BM_EditorFramePanAndPaint(benchmark::State& state) {
    EditorAtSize editor(state);
    if (!editor.ready) return;
    EditorSession& session = EditorSession::Current();
    session.Load(editor.level, LEVEL_NAME);
    session.kind = K::Coin;
    // The editor's widest view: the most cells a frame draws.
    session.cellsAcross = EditorSession::MAX_CELLS_ACROSS;
    const float hills = EditorGridView::CellCenter({editor.level.Rows() - 20, 0}).y;
    editor.game.Frames(1);
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        // A third of a cell to the right a frame, back and forth over the level's width.
        const float width = EditorGridView::CellCenter({0, editor.level.Columns() - 1}).x;
        const float x = std::fmod(0.4f * static_cast<float>(frame), 2.0f * width);
        session.viewCenter = {x < width ? x : 2.0f * width - x, hills};
        const Cell cell = EditorGridView::CellAt(session.viewCenter);
        const auto start = std::chrono::steady_clock::now();
        if (frame % 10 == 0) session.BeginStroke(cell);
        else session.PaintAt(cell);
        if (frame % 10 == 9) session.EndStroke(cell);
        editor.game.Frames(1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        milliseconds.push_back(took.count() * 1000.0);
        ++frame;
    }
    if (session.InStroke()) session.EndStroke(session.cursor);
    editor.Report(state, milliseconds);
}

void Sizes(benchmark::internal::Benchmark* bench) {
    for (int64_t cells : {1 << 10, 1 << 14, 1 << 16, 1 << 18, 1 << 20}) bench->Arg(cells);
    bench->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EditorOpenLevel)->Apply(Sizes)->Iterations(20);
BENCHMARK(BM_EditorFramePanAndPaint)->Apply(Sizes)->Iterations(600);

}  // namespace
