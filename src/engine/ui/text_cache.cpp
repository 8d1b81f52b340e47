#include "engine/ui/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "engine/util/log.h"
#include "engine/util/resources.h"

namespace Engine {
namespace {

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct TextKeyHash {
    size_t operator()(const TextKey& key) const {
        size_t hash = std::hash<std::string>{}(key.Text);
        for (size_t part : {std::hash<std::string>{}(key.Font), static_cast<size_t>(key.PixelSize),
                            static_cast<size_t>(key.Outline), static_cast<size_t>(key.Align)})
            hash = hash * 1099511628211ull ^ part;
        return hash;
    }
};

struct State {
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<TTF_Font, FontCloser>> Fonts;
    std::set<std::string> Unavailable;  // font paths already reported
    std::unordered_map<TextKey, std::weak_ptr<const Image>, TextKeyHash> Renderings;
    size_t PruneAt = 64;
    uint64_t Rasterised = 0;
};

State& Shared() {
    static State state;
    return state;
}

bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    static bool reported = false;
    if (!reported) Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    reported = true;
    return false;
}

TTF_Font* OpenFont(const std::string& path, int pixelSize, int outline) {
    State& state = Shared();
    auto key = std::make_tuple(path, pixelSize, outline);
    if (auto found = state.Fonts.find(key); found != state.Fonts.end()) return found->second.get();
    if (state.Unavailable.contains(path) || !EnsureTtf()) return nullptr;

    std::optional<std::filesystem::path> file = Resources::Locate(path, ".ttf");
    TTF_Font* font = file ? TTF_OpenFont(file->string().c_str(), pixelSize) : nullptr;
    if (!font) {
        state.Unavailable.insert(path);
        Log::Error(
            "Font " + path + ": " +
            (file ? "cannot read " + file->string() + ": " + TTF_GetError()
                  : "no " + path + ".ttf below the resource root " + Resources::Root().string()) +
            "; its texts are not drawn");
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    state.Fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

void PruneExpired(State& state) {
    if (state.Renderings.size() < state.PruneAt) return;
    std::erase_if(state.Renderings, [](const auto& entry) { return entry.second.expired(); });
    state.PruneAt = std::max<size_t>(64, state.Renderings.size() * 2);
}

}  // namespace

std::shared_ptr<const Image> TextCache::Render(const TextKey& key) {
    if (key.Text.empty() || key.PixelSize < 1) return nullptr;
    State& state = Shared();
    if (auto found = state.Renderings.find(key); found != state.Renderings.end())
        if (auto image = found->second.lock()) return image;

    TTF_Font* font = OpenFont(key.Font, key.PixelSize, std::max(key.Outline, 0));
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.Align));
    // White glyphs: the quad's tint gives them their colour, so a colour change re-renders nothing.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, key.Text.c_str(), {255, 255, 255, 255}, 0);
    if (!surface) {
        Log::Error("Cannot render the text \"" + key.Text + "\" in " + key.Font + ": " +
                   TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<const Image> image = Image::Adopt(surface, "text:" + key.Text);
    ++state.Rasterised;
    PruneExpired(state);
    state.Renderings[key] = image;
    return image;
}

Vec2 TextCache::Measure(const std::string& text, const std::string& font, int pixelSize) {
    if (pixelSize < 1) return {};
    TTF_Font* opened = OpenFont(font, pixelSize, 0);
    if (!opened) return {};
    int widest = 0;
    int lines = 0;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line); ++lines) {
        int width = 0;
        int height = 0;
        if (!line.empty() && TTF_SizeUTF8(opened, line.c_str(), &width, &height) == 0)
            widest = std::max(widest, width);
    }
    if (lines == 0) return {};
    int height = (lines - 1) * TTF_FontLineSkip(opened) + TTF_FontHeight(opened);
    return {static_cast<float>(widest), static_cast<float>(height)};
}

uint64_t TextCache::RasterCount() { return Shared().Rasterised; }

}  // namespace Engine
