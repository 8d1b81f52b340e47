#include "editor/level_pictures.h"

#include <array>
#include <cstdio>
#include <exception>
#include <set>

#include "engine/graphics/image.h"
#include "engine/md5/md5.h"
#include "engine/util/log.h"
#include "level_picture/level_picture.h"

namespace Skipmoor::Editor {

namespace fs = std::filesystem;

LevelPictures::LevelPictures(const LevelLibrary& library, Attempts::AttemptSetup setup,
                             std::set<std::string>& undrawable)
    : _area(library.Area()),
      _folder(library.PicturesFolder()),
      _readOnly(library.IsReadOnly()),
      _setup(std::move(setup)),
      _undrawable(&undrawable) {
    _setup.LogSceneOpening = false;
}

std::string LevelPictures::FileName(const CustomLevelFiles& level) {
    // The length first, so that no two pairs of texts read as the same bytes.
    const std::string joined =
        std::to_string(level.Content.size()) + ":" + level.Content + level.Settings;
    const std::array<uint8_t, 16> digest = Engine::Md5({joined.begin(), joined.end()});
    std::string name;
    char hex[3];
    for (const uint8_t byte : digest) {
        std::snprintf(hex, sizeof hex, "%02x", byte);
        name += hex;
    }
    return name + ".png";
}

Engine::SpritePtr LevelPictures::Kept(const CustomLevelFiles& level) const {
    const fs::path file = _area.Root() / _folder / FileName(level);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return nullptr;
    std::shared_ptr<Engine::Image> image = Engine::Image::Load(file);
    return image ? Engine::Sprite::Whole(std::move(image)) : nullptr;
}

Engine::SpritePtr LevelPictures::Draw(const CustomLevelFiles& level) const {
    const std::string name = FileName(level);
    if (_undrawable->contains(name)) return nullptr;
    std::shared_ptr<Engine::Image> image;
    try {
        const LevelPicture picture(_setup, level);
        image = picture.Draw(picture.PixelsPerCellWithin(WIDTH, HEIGHT, MAX_PIXELS_PER_CELL),
                             level.Name);
    } catch (const std::exception& error) {
        Engine::Log::Error("Cannot draw the level " + level.Name + ": " + error.what());
        _undrawable->insert(name);
        return nullptr;
    }
    if (!image) {
        _undrawable->insert(name);
        return nullptr;
    }
    if (!_readOnly) image->SavePng(_area, _folder / name);
    return Engine::Sprite::Whole(std::move(image));
}

void LevelPictures::KeepOnly(const std::vector<CustomLevelFiles>& levels) const {
    std::set<std::string> used;
    for (const CustomLevelFiles& level : levels) used.insert(FileName(level));
    if (_readOnly) return;
    for (const std::string& file : _area.List(_folder))
        if (!used.contains(file)) _area.Remove(_folder / file);
}

}  // namespace Skipmoor::Editor
