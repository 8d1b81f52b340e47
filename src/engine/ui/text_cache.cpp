/*
 * Rasterises and measures texts with SDL_ttf, sharing each picture among the widgets that ask for
 * the same key. Render looks for a living picture first; on a miss it picks a font through FontFor
 * and OpenFont, which starts the library when needed. All of this works on one State without a
 * lock, so the calls must not overlap between threads. Fonts stay open in it, while pictures are
 * held weakly and go when their last user lets go.
 */
#include "engine/ui/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/util/log.h"
#include "engine/util/resources.h"

namespace Engine {
namespace {

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// Keys that compare equal must hash alike, so a field may enter the hash only if the key's
// equality compares it too.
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
    // Number of entries at which the next sweep for expired pictures runs; PruneExpired moves it.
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
    // A failed start is tried again at the next call, but logged only once.
    static bool reported = false;
    if (!reported) Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    reported = true;
    return false;
}

TTF_Font* OpenFont(const std::string& path, int pixelSize, int outline) {
    State& state = Shared();
    auto key = std::make_tuple(path, pixelSize, outline);
    if (auto found = state.Fonts.find(key); found != state.Fonts.end()) return found->second.get();
    // One failure rules out the path for sizes not yet opened, which saves a file search and a
    // message per text. A library that did not start leaves the path unmarked, so the font can
    // still open later.
    if (state.Unavailable.contains(path) || !EnsureTtf()) return nullptr;

    // TrueType, or OpenType with PostScript outlines (the CJK fallback).
    std::optional<std::filesystem::path> file = Resources::Locate(path, ".ttf");
    if (!file) file = Resources::Locate(path, ".otf");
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
    // The outline belongs to the open font, not to a drawing call, so it is part of the map's key
    // and each width has a font of its own.
    TTF_SetFontOutline(font, outline);
    state.Fonts.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

// Whether the font has a glyph for every character of the UTF-8 text (line breaks aside); a
// malformed sequence counts as one it lacks.
bool HasEveryGlyph(TTF_Font* font, std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The leading bits of the first byte give the length of the sequence: 110 for two bytes,
        // 1110 for three, and four for what remains once the next check has passed.
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        // Turns away bytes that cannot start a character, and a sequence cut off by the end of the
        // text, which the loop below would read past.
        if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0) || at + length > text.size())
            return false;
        // The mask strips the length bits. For the bytes C3 A9 it leaves 3, and the next byte adds
        // its low six bits: 3 << 6 | 0x29 = 0xE9.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i) code = code << 6 | (text[at + i] & 0x3F);
        at += length;
        if (code != '\n' && !TTF_GlyphIsProvided32(font, code)) return false;
    }
    return true;
}

// The font a text is drawn in: the one asked for when it has every glyph the text needs, else
// the fallback when that has them all (the game's texts in Japanese, Korean and Chinese), else
// the one asked for, whose missing glyphs are the best there is.
TTF_Font* FontFor(const std::string& text, const std::string& path, int pixelSize, int outline) {
    TTF_Font* font = OpenFont(path, pixelSize, outline);
    // One font serves the whole text, never a mix by character. A font that did not open is
    // returned as null without trying the fallback.
    if (!font || HasEveryGlyph(font, text)) return font;
    TTF_Font* fallback = OpenFont(TextCache::FALLBACK_FONT, pixelSize, outline);
    return fallback && HasEveryGlyph(fallback, text) ? fallback : font;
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
    // Doubling spreads the cost of the sweeps: with 50 pictures alive the next sweep waits for 100
    // entries, with 10 alive for the minimum of 64.
    state.PruneAt = std::max<size_t>(64, state.Renderings.size() * 2);
}

}  // namespace

std::shared_ptr<const Image> TextCache::Render(const TextKey& key) {
    if (key.Text.empty() || key.PixelSize < 1) return nullptr;
    State& state = Shared();
    // An entry whose picture has gone counts as a miss, and the new picture takes its place at the
    // end.
    if (auto found = state.Renderings.find(key); found != state.Renderings.end())
        if (auto image = found->second.lock()) return image;

    TTF_Font* font = FontFor(key.Text, key.Font, key.PixelSize, std::max(key.Outline, 0));
    if (!font) return nullptr;
    // The alignment is a setting of the font, which other texts share, so it is set before each
    // rendering. The wrap width of 0 below breaks lines only at newlines.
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
    TTF_Font* opened = FontFor(text, font, pixelSize, 0);
    if (!opened) return {};
    int widest = 0;
    int lines = 0;
    // Measured line by line without rasterising. A newline at the very end adds no line: "a\nb\n"
    // counts two.
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line); ++lines) {
        int width = 0;
        int height = 0;
        // An empty line has no width but still counts towards the height.
        if (!line.empty() && TTF_SizeUTF8(opened, line.c_str(), &width, &height) == 0)
            widest = std::max(widest, width);
    }
    if (lines == 0) return {};
    // The line skip separates the tops of lines and the last one adds its full height: 3 lines
    // with a skip of 30 and a height of 28 make 88.
    int height = (lines - 1) * TTF_FontLineSkip(opened) + TTF_FontHeight(opened);
    return {static_cast<float>(widest), static_cast<float>(height)};
}

uint64_t TextCache::RasterCount() { return Shared().Rasterised; }

}  // namespace Engine
