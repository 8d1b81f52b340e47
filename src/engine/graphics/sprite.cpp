#include "engine/graphics/sprite.h"

#include <algorithm>
#include <map>

#include "engine/graphics/sprite_sheet_layout.h"
#include "engine/json/json.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"

namespace Engine {

bool Bounds::Contains(Vec3 point) const {
    Vec3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vec3 a = Min(), b = Max(), c = other.Min(), d = other.Max();
    return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y && a.z <= d.z && c.z <= b.z;
}

Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) {
    Vec3 low{std::min(min.x, max.x), std::min(min.y, max.y), std::min(min.z, max.z)};
    Vec3 high{std::max(min.x, max.x), std::max(min.y, max.y), std::max(min.z, max.z)};
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

Sprite::Sprite(std::shared_ptr<const Image> image, PixelRect rect, Vec2 pivot, float pixelsPerUnit,
               std::string name)
    : _image(std::move(image)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : DEFAULT_PIXELS_PER_UNIT),
      _name(std::move(name)) {
    if (_name.empty() && _image) _name = _image->Name();
}

SpritePtr Sprite::Whole(std::shared_ptr<const Image> image, float pixelsPerUnit) {
    if (!image) return nullptr;
    PixelRect rect{0, 0, image->Width(), image->Height()};
    return std::make_shared<Sprite>(std::move(image), rect, Vec2{0.5f, 0.5f}, pixelsPerUnit);
}

Vec2 Sprite::Size() const {
    return {static_cast<float>(_rect.width) / _pixelsPerUnit,
            static_cast<float>(_rect.height) / _pixelsPerUnit};
}

Bounds Sprite::Bounds() const {
    Vec2 size = Size();
    Vec3 center{(0.5f - _pivot.x) * size.x, (0.5f - _pivot.y) * size.y, 0.0f};
    return {center, Vec3{size.x * 0.5f, size.y * 0.5f, 0.0f}};
}

// --- the store --------------------------------------------------------------------------------

namespace {

// The sidecar of a picture; a broken sidecar is reported and the picture is read as one frame.
SpriteSheetLayout ReadLayout(const std::optional<std::string>& text, std::string_view path) {
    if (!text) return {};
    try {
        return FromJson<SpriteSheetLayout>(*text, std::string(path) + ".json");
    } catch (const JsonError& error) {
        Log::Error(error.what());
        return {};
    }
}

std::vector<SpritePtr> Slice(const std::shared_ptr<const Image>& image,
                             const SpriteSheetLayout& layout, std::string_view path) {
    int frames = layout.Frames;
    if (frames < 1 || frames > image->Width()) {
        Log::Error(std::string(path) + ".json: frames " + std::to_string(frames) +
                   " does not fit a picture " + std::to_string(image->Width()) +
                   " pixels wide; read as one frame");
        frames = 1;
    }
    int frameWidth = image->Width() / frames;
    std::vector<SpritePtr> sprites;
    sprites.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        PixelRect rect{i * frameWidth, 0, frameWidth, image->Height()};
        std::string name = frames == 1 ? image->Name() : image->Name() + "_" + std::to_string(i);
        sprites.push_back(std::make_shared<Sprite>(image, rect, Vec2{layout.PivotX, layout.PivotY},
                                                   Sprite::DEFAULT_PIXELS_PER_UNIT, name));
    }
    return sprites;
}

// The sprites of the resource root they were read from: a path names another picture once the
// root has changed (a second game in one process), so the cache then starts again.
std::map<std::string, std::vector<SpritePtr>, std::less<>>& Cache() {
    static std::map<std::string, std::vector<SpritePtr>, std::less<>> cache;
    static std::filesystem::path cachedRoot;
    if (cachedRoot != Resources::Root()) {
        cache.clear();
        cachedRoot = Resources::Root();
    }
    return cache;
}

// The sidecar's text, absent when there is none or it cannot be read (said in the log).
std::optional<std::string> SidecarOf(std::string_view path) {
    try {
        return Resources::LoadData(path);
    } catch (const ResourceError& error) {
        Log::Error(std::string(error.what()) + "; the picture is read as one frame");
        return std::nullopt;
    }
}

}  // namespace

// A missing or unreadable picture is said once: the empty sheet is cached like any other.
std::vector<SpritePtr> Sprites::LoadSheet(std::string_view path) {
    auto& cache = Cache();
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    std::vector<SpritePtr> sprites;
    std::optional<std::filesystem::path> file = Resources::Locate(path, ".png");
    std::shared_ptr<const Image> image = file ? Image::Load(*file) : nullptr;
    if (image) sprites = SliceSheet(image, SidecarOf(path), path);
    else if (!file && Resources::IsSafePath(path) && !Resources::Exists(path, ".png"))
        Log::Error("Picture '" + std::string(path) + "' is not in " + Resources::Root().string());
    cache.emplace(std::string(path), sprites);
    return sprites;
}

std::vector<SpritePtr> Sprites::SliceSheet(const std::shared_ptr<const Image>& image,
                                           const std::optional<std::string>& sidecar,
                                           std::string_view path) {
    return Slice(image, ReadLayout(sidecar, path), path);
}

SpritePtr Sprites::Load(std::string_view path) {
    std::vector<SpritePtr> sheet = LoadSheet(path);
    return sheet.empty() ? nullptr : sheet.front();
}

void Sprites::ClearCache() { Cache().clear(); }

void Sprites::ForgetUnused() {
    std::erase_if(Cache(), [](const auto& entry) {
        const std::vector<SpritePtr>& sheet = entry.second;
        if (sheet.empty()) return false;
        // Every sprite of a sheet shares its image; the cache's own references are the only ones
        // when each sprite is held once and the image once per sprite.
        const bool spritesHeldElsewhere =
            std::any_of(sheet.begin(), sheet.end(),
                        [](const SpritePtr& sprite) { return sprite.use_count() > 1; });
        const auto& image = sheet.front()->GetImage();
        return !spritesHeldElsewhere && image.use_count() == static_cast<long>(sheet.size());
    });
}

}  // namespace Engine
