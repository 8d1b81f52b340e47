#include "editor/cell_pictures.h"

#include <string>

#include "flow/custom_level.h"
#include "game_core/cell_kinds.h"
#include "level_content/level_style_handler.h"

namespace Skipmoor::Editor {

void LoadCellPictures(::Level::Enums::LevelStyle style) {
    using Style = ::Level::LevelStyleHandler;
    Style::SetLevelStyle(Style::Shown(style, CustomLevel::LEVEL_NUMBER));
}

Engine::SpritePtr CellPicture(::Level::Enums::LevelItemType kind) {
    const ::Level::CellKind* found = ::Level::FindCellKind(kind);
    if (!found || found->Picture.empty()) return nullptr;
    // The first frame of a sheet, in the style the pieces show.
    return Engine::Sprites::Load(
        ::Level::CellPicturePath(*found, ::Level::LevelStyleHandler::Style()));
}

Engine::Color CellColor(::Level::Enums::LevelItemType kind) {
    const Engine::SpritePtr picture = CellPicture(kind);
    if (!picture) return {0.0f, 0.0f, 0.0f, 0.0f};
    // The pixels of a picture the window holds as a texture are read from its file again.
    const std::shared_ptr<const Engine::Image> image =
        Engine::Image::WithPixels(picture->GetImage());
    if (!image) return {0.0f, 0.0f, 0.0f, 0.0f};
    // A grid of samples across the frame, each weighed by its opacity.
    constexpr int SAMPLES = 12;
    const Engine::PixelRect frame = picture->Rect();
    Engine::Color sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
        const int x = frame.x + (2 * (i % SAMPLES) + 1) * frame.width / (2 * SAMPLES);
        const int y = frame.y + (2 * (i / SAMPLES) + 1) * frame.height / (2 * SAMPLES);
        const Engine::Color pixel = image->PixelColor(x, y).value_or(Engine::Color{0, 0, 0, 0});
        sum = {sum.r + pixel.r * pixel.a, sum.g + pixel.g * pixel.a, sum.b + pixel.b * pixel.a,
               sum.a + pixel.a};
    }
    if (sum.a <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1.0f};
}

}  // namespace Skipmoor::Editor
