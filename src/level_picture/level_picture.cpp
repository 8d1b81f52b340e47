/*
 * Builds a level in an attempt of its own and renders the rectangle around it. Construction
 * follows the member order: KeptState saves the outside state and sets the given level, then the
 * attempt builds, then Frame measures the layout. Destruction runs backwards, so the attempt is
 * gone before KeptState puts things back. Draw and WritePng share the area and background fixed at
 * construction and divide by CELL to get pixels per world unit.
 */
#include "level_picture/level_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/render_to_png.h"
#include "entities/level.h"
#include "game_core/player_possibility.h"
#include "level_content/level_style_handler.h"

namespace Skipmoor {

namespace {

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;
// Cells shown around the level's pieces: a strip of each side wall and of what lies below.
constexpr float MARGIN_CELLS = 2.0f;

// Each side lies 2.5 cells beyond the outermost position: pieces and a start that span 10 cells
// across give a frame 15 cells wide.
Engine::Rect Frame(const Attempts::LevelLayout& layout) {
    const float margin = MARGIN_CELLS * CELL;
    const Engine::Vec2 min{std::min(layout.Min.x, layout.Start.x) - margin - CELL * 0.5f,
                           std::min(layout.Min.y, layout.Start.y) - margin - CELL * 0.5f};
    const Engine::Vec2 max{std::max(layout.Max.x, layout.Start.x) + margin + CELL * 0.5f,
                           std::max(layout.Max.y, layout.Start.y) + margin + CELL * 0.5f};
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

LevelPicture::KeptState::KeptState(std::optional<CustomLevelFiles> level)
    : _input(Engine::Input::State()), _style(::Level::LevelStyleHandler::Style()) {
    // Copied before the Set below replaces the level that Current points to.
    if (const CustomLevelFiles* current = CustomLevel::Current()) _customLevel = *current;
    if (level) CustomLevel::Set(std::move(*level));
}

LevelPicture::KeptState::~KeptState() {
    if (_customLevel) {
        CustomLevel::Set(std::move(*_customLevel));
    } else {
        CustomLevel::Clear();
    }
    Engine::Input::State() = _input;
    // The style is set again when the build changed it, and left alone otherwise.
    if (::Level::LevelStyleHandler::Style() != _style) {
        ::Level::LevelStyleHandler::SetLevelStyle(_style);
    }
}

LevelPicture::LevelPicture(const Attempts::AttemptSetup& setup,
                           std::optional<CustomLevelFiles> level)
    : _kept(std::move(level)), _attempt(setup), _area(Frame(_attempt.Layout())) {
    Level* built = Level::Instance();
    if (built && built->playerCamera && built->playerCamera->Camera()) {
        _background = built->playerCamera->Camera()->BackgroundColor();
    }
    if (built && built->background) built->background->Owner().SetActive(false);
}

float LevelPicture::PixelsPerCellWithin(int width, int height, float maxPixelsPerCell) const {
    // The tighter side decides, then the cap: an area of 30 x 15 cells in a box of 600 x 400
    // allows 20 and 26.7, so 20, and a cap of 16 makes it 16.
    float pixelsPerCell = std::min(std::min(static_cast<float>(width) / _area.width,
                                            static_cast<float>(height) / _area.height) *
                                       CELL,
                                   maxPixelsPerCell);
    // Rounding can put the last column or row past the box: step down until the picture fits.
    auto pixels = [&](float side) {
        return std::ceil(static_cast<double>(side) * (pixelsPerCell / CELL));
    };
    // Each pass takes the next smaller float, so the result stays as large as it can be. The test
    // against zero ends the loop for a box with no width or height.
    while (pixelsPerCell > 0.0f && (pixels(_area.width) > width || pixels(_area.height) > height)) {
        pixelsPerCell = std::nextafter(pixelsPerCell, 0.0f);
    }
    return pixelsPerCell;
}

std::shared_ptr<Engine::Image> LevelPicture::Draw(float pixelsPerCell,
                                                  const std::string& name) const {
    return Engine::RenderArea(_area, pixelsPerCell / CELL, _background, name);
}

bool LevelPicture::WritePng(float pixelsPerCell, const std::filesystem::path& file) const {
    return Engine::RenderAreaToPng(_area, pixelsPerCell / CELL, _background, file);
}

}  // namespace Skipmoor
