/*
 * Finds, draws and clears out the small PNG pictures of saved levels. One file name, derived from
 * a level's texts, links the steps: a caller tries Kept first and calls Draw when that gives
 * nothing. Draw cuts a large level down, builds and renders it, and saves the result where Kept
 * will look next time. KeepOnly removes files whose names no current level produces. Names that
 * failed to draw go into the caller's set, so a failure is remembered beyond one LevelPictures
 * object.
 */
#include "editor/level_pictures.h"

#include <algorithm>
#include <exception>
#include <set>

#include "editor/level_file_texts.h"
#include "engine/graphics/image.h"
#include "engine/graphics/png_header.h"
#include "engine/util/log.h"
#include "engine/util/regular_file.h"
#include "level_content/level_key.h"
#include "level_content/level_loader.h"
#include "level_picture/level_picture.h"

namespace Skipmoor::Editor {

namespace fs = std::filesystem;

namespace {

// The column of the last start cell (where the player goes), or 0.
size_t StartColumn(const LevelDocument& level) {
    size_t start = 0;
    for (const auto& row : level.Grid()) {
        for (size_t c = 0; c < row.size(); ++c)
            if (row[c] == LevelItemType::Start) start = c;
    }
    return start;
}

// The level itself, or for a level over PICTURED_CELLS its part around the start: every row, as
// many columns as fit, a quarter of them before the start. A level the reader refuses for its
// pieces (counted over the whole level) raises the reader's error.
CustomLevelFiles PicturedPart(const CustomLevelFiles& level) {
    const std::string source = level.Name + "/LevelContent";
    const LevelDocument whole =
        ReadLevelTexts(level.Content, source, level.Settings, level.Name + "/LevelSettings");
    using ::LevelLoader::LevelLoader;
    LevelLoader::CheckPieceCounts(whole.Grid(), source);
    const auto rows = static_cast<size_t>(whole.Rows());
    const auto columns = static_cast<size_t>(whole.Columns());
    // Only a grid this large can be over the cap once completed.
    if ((rows + LevelLoader::UNDERGROUND_ROWS) * columns > LevelLoader::MAX_PIECES)
        LevelLoader::CheckPieceTotal(LevelLoader::ProcessContent(whole.Grid()), source);
    // An empty grid leaves here too, its product being 0, so the division by rows below never
    // meets a zero.
    if (rows * columns <= LevelPictures::PICTURED_CELLS) return level;
    const size_t width = std::max<size_t>(LevelPictures::PICTURED_CELLS / rows, 1);
    const size_t start = StartColumn(whole);
    // With 64 rows and 1000 columns, width is 16384 / 64 = 256. A start at column 500 gives 500 -
    // 64 = 436; one at 10 gives 0, as the inner min stops the unsigned subtraction from wrapping;
    // one at 990 is held to 1000 - 256 = 744. Past the return above, columns is at least width, so
    // that subtraction cannot wrap either.
    const size_t first = std::min(start - std::min(start, width / 4), columns - width);
    std::vector<std::vector<LevelItemType>> part;
    for (const auto& row : whole.Grid())
        part.emplace_back(row.begin() + static_cast<std::ptrdiff_t>(first),
                          row.begin() + static_cast<std::ptrdiff_t>(first + width));
    const LevelDocument cut(std::move(part), whole.Settings());
    CustomLevelFiles pictured = level;
    pictured.Content = ContentText(cut);
    pictured.Settings = SettingsText(cut);
    return pictured;
}

}  // namespace

LevelPictures::LevelPictures(const LevelLibrary& library, Attempts::AttemptSetup setup,
                             std::set<std::string>& undrawable)
    : _area(library.Area()),
      _folder(library.PicturesFolder()),
      _readOnly(library.IsReadOnly()),
      _setup(std::move(setup)),
      _undrawable(&undrawable) {
    // setup came by value, so this quiets only the object's own copy.
    _setup.LogSceneOpening = false;
}

std::string LevelPictures::FileName(const CustomLevelFiles& level) {
    return ::Level::MadeLevelDigest(level) + ".png";
}

Engine::SpritePtr LevelPictures::Kept(const CustomLevelFiles& level) const {
    const fs::path file = _area.Root() / _folder / FileName(level);
    // Only the header is read at first, so the size is checked before any pixels are decoded.
    const Engine::FileRead head = Engine::ReadRegularFile(
        file, {Engine::Image::MAX_FILE_SIZE, Engine::FileLinks::Refuse, Engine::PNG_HEADER_BYTES});
    if (!head.IsRead()) return nullptr;
    // Whatever else lies there (a huge picture costs its pixels when shown) is drawn again over.
    const std::optional<Engine::PngSize> size = Engine::ReadPngSize(head.Bytes);
    if (!size || size->Width > WIDTH || size->Height > HEIGHT) {
        Engine::Log::Error("The kept picture " + file.string() + " is not a PNG of at most " +
                           std::to_string(WIDTH) + " x " + std::to_string(HEIGHT) +
                           " pixels: it is drawn again");
        return nullptr;
    }
    std::shared_ptr<Engine::Image> image = Engine::Image::Load(file);
    return image ? Engine::Sprite::Whole(std::move(image)) : nullptr;
}

Engine::SpritePtr LevelPictures::Draw(const CustomLevelFiles& level) const {
    // Named after the whole level, not the cut part, to match the name Kept and KeepOnly compute.
    const std::string name = FileName(level);
    if (_undrawable->contains(name)) return nullptr;
    std::shared_ptr<Engine::Image> image;
    try {
        const LevelPicture picture(_setup, PicturedPart(level));
        image = picture.Draw(picture.PixelsPerCellWithin(WIDTH, HEIGHT, MAX_PIXELS_PER_CELL),
                             level.Name);
    } catch (const std::exception& error) {
        Engine::Log::Error("Cannot draw the level " + level.Name + ": " + error.what());
        _undrawable->insert(name);
        return nullptr;
    }
    // A null image counts as a failure just as an exception does, so later calls stop at the check
    // above.
    if (!image) {
        _undrawable->insert(name);
        return nullptr;
    }
    // Saving must come before the move below, which empties image. In a read-only library nothing
    // is written, so the level is drawn afresh at each call.
    if (!_readOnly) image->SavePng(_area, _folder / name);
    return Engine::Sprite::Whole(std::move(image));
}

// Levels with equal texts share one name, so their file stays while one of them is left.
void LevelPictures::KeepOnly(const std::vector<CustomLevelFiles>& levels) const {
    std::set<std::string> used;
    for (const CustomLevelFiles& level : levels) used.insert(FileName(level));
    if (_readOnly) return;
    for (const std::string& file : _area.List(_folder))
        if (!used.contains(file)) _area.Remove(_folder / file);
}

}  // namespace Skipmoor::Editor
