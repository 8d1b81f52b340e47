/*
 * Keeps scaled copies of textures in a map ordered by source and size. Find notes a request, and
 * makes the copy through Make and CopyIntoTexture once the request is repeated soon enough; until
 * then it returns nullptr. EndFrame advances the frame counter that every age is measured against,
 * so it must run once per frame. Entries leave through Drop, which keeps the pixel totals in step
 * with the textures held.
 */
#include "engine/graphics/prescaled_textures.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {
// SDL frees a renderer's textures along with it, so this must run while the renderer still exists.
PrescaledTextures::~PrescaledTextures() { DropAll(); }

SDL_Texture* PrescaledTextures::Find(uint64_t imageId, SDL_Texture* texture, const SDL_Rect& source,
                                     int width, int height, CopyLook look) {
    const Key key{imageId, source.x, source.y, source.w, source.h, look, width, height};
    const bool large = key.Pixels() > MAX_PIXELS_OF_ONE;
    auto entry = large ? LargeEntry(key) : _entries.find(key);
    if (entry == _entries.end()) {
        _entries.emplace(key, Entry{nullptr, _frame});
        return nullptr;
    }
    // True for a request on the previous frame, and also for a repeat within this one. It must be
    // worked out before LastFrame is overwritten.
    const bool askedLastFrame = entry->second.LastFrame >= _frame - 1;
    entry->second.LastFrame = _frame;
    if (!entry->second.Scaled && askedLastFrame) {
        // The entry's own key is used from here on, since a grown entry can be larger than the
        // size asked for.
        const int64_t pixels = entry->first.Pixels();
        // The entry stays unmade, so a later request tries again.
        if (large && !MakeLargeRoom(pixels)) return nullptr;
        entry->second.Scaled = Make(texture, entry->first);
        if (entry->second.Scaled) {
            _pixels += pixels;
            if (large) _largePixels += pixels;
            ++_made;
            DropStaleSizes(entry);
        }
    }
    return entry->second.Scaled;
}

// Sizes of one source are sorted by width, then height. Starting at width - 1 with the lowest
// possible height therefore reaches every height of the three widths that can match: 999 to 1001
// for a request of 1000.
PrescaledTextures::Entries::iterator PrescaledTextures::LargeEntry(const Key& asked) {
    const int width = asked.Width, height = asked.Height;
    Key first = asked;
    first.Width = width - 1;
    first.Height = INT32_MIN;
    auto growable = _entries.end();
    for (auto entry = _entries.lower_bound(first);
         entry != _entries.end() && entry->first.Source() == asked.Source() &&
         entry->first.Width <= width + 1;
         ++entry) {
        const int madeWidth = entry->first.Width, madeHeight = entry->first.Height;
        if (!entry->second.Scaled || std::abs(madeHeight - height) > 1) continue;
        if (madeWidth >= width && madeHeight >= height) return entry;
        if (!entry->second.Grown) growable = entry;
    }
    if (growable == _entries.end()) return _entries.find(asked);
    // A neighbouring size larger than the one made: it grows once to hold both (a zoom that
    // keeps growing is then drawn scaled, as any size that changes every frame).
    Key grown = asked;
    grown.Width = std::max(width, growable->first.Width);
    // Each side takes the larger value: 1000 x 501 made and 1001 x 500 asked give 1001 x 501.
    grown.Height = std::max(height, growable->first.Height);
    // Carrying the old frame over lets Find make the grown size at once if the old one was in use
    // on the last frame.
    const int64_t lastFrame = growable->second.LastFrame;
    Drop(growable);
    // The asked size may equal the grown one, and emplace would then keep the old entry with Grown
    // unset. It has no texture, or the loop would have returned it.
    if (auto mine = _entries.find(asked); mine != _entries.end()) Drop(mine);  // not made
    return _entries.emplace(grown, Entry{nullptr, lastFrame, true}).first;
}

// An 800 x 600 output allows 720,000 pixels: one backdrop of that size fits, a second does not
// until the first is idle. The entry being made has no texture yet, so this loop cannot drop it
// and Find's iterator stays valid.
bool PrescaledTextures::MakeLargeRoom(int64_t pixels) {
    const double share = static_cast<double>(_outputWidth) * _outputHeight * LARGE_SHARE;
    auto fits = [&] { return static_cast<double>(_largePixels + pixels) <= share; };
    // Large scalings not drawn on this frame or the last (another scene's backdrop) make room.
    for (auto entry = _entries.begin(); !fits() && entry != _entries.end();) {
        const bool idle = entry->second.Scaled && _frame - entry->second.LastFrame > 1 &&
                          entry->first.Pixels() > MAX_PIXELS_OF_ONE;
        entry = idle ? Drop(entry) : std::next(entry);
    }
    return fits();
}

void PrescaledTextures::DropStaleSizes(Entries::iterator made) {
    const Key& key = made->first;
    Key first = key;
    // Size zero sorts before the real sizes of this source, so the walk starts at its first entry.
    first.Width = first.Height = 0;
    for (auto entry = _entries.lower_bound(first);
         entry != _entries.end() && entry->first.Source() == key.Source();) {
        const bool stale = entry != made && _frame - entry->second.LastFrame > STALE_FRAMES;
        entry = stale ? Drop(entry) : std::next(entry);
    }
}

bool CopyIntoTexture(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* texture,
                     const SDL_Rect& source, const SDL_FRect& placed, CopyLook look) {
    // The copy keeps the picture's own alpha; the tint's alpha applies when it is drawn.
    Uint8 red, green, blue, alpha;
    SDL_BlendMode blend;
    SDL_GetTextureColorMod(texture, &red, &green, &blue);
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureColorMod(texture, look.Red, look.Green, look.Blue);
    SDL_SetTextureAlphaMod(texture, 255);
    // Without blending, the source's pixels and alpha replace whatever the new target holds.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Texture* drawnTo = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    bool clipped = SDL_RenderIsClipEnabled(renderer);
    const int flip = (look.FlipX ? SDL_FLIP_HORIZONTAL : 0) | (look.FlipY ? SDL_FLIP_VERTICAL : 0);
    // If the target cannot be set, the copy is skipped rather than drawn onto the current target.
    // The restoring below runs either way.
    bool ok = SDL_SetRenderTarget(renderer, target) == 0 &&
              SDL_RenderCopyExF(renderer, texture, &source, &placed, 0.0, nullptr,
                                static_cast<SDL_RendererFlip>(flip)) == 0;
    SDL_SetRenderTarget(renderer, drawnTo);
    // The clip belongs to the current target, so it is restored after the target; a null rectangle
    // turns clipping off.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureColorMod(texture, red, green, blue);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, blend);
    return ok;
}

SDL_Texture* PrescaledTextures::Make(SDL_Texture* texture, const Key& key) {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    // SDL draws only into textures created with target access.
    SDL_Texture* scaled =
        SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, key.Width, key.Height);
    if (!scaled) return nullptr;
    const SDL_FRect whole{0.0f, 0.0f, static_cast<float>(key.Width),
                          static_cast<float>(key.Height)};
    if (CopyIntoTexture(_renderer, scaled, texture, {key.X, key.Y, key.W, key.H}, whole, key.Look))
        return scaled;
    SDL_DestroyTexture(scaled);
    return nullptr;
}

void PrescaledTextures::EndFrame(int outputWidth, int outputHeight) {
    ++_frame;
    if (outputWidth != _outputWidth || outputHeight != _outputHeight) {
        DropAll();
        _outputWidth = outputWidth;
        _outputHeight = outputHeight;
        return;
    }
    // A scaling asked for once and not on the next frame is not made.
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        // The counter has already moved on, so an entry used in the frame just ended has an idle
        // of 1. An unmade one asked for on frame 10 survives that frame's end and goes at the end
        // of frame 11 unless asked for again.
        const int64_t idle = _frame - entry->second.LastFrame;
        const bool forgotten = idle > (entry->second.Scaled ? UNUSED_FRAMES : 1);
        entry = forgotten ? Drop(entry) : std::next(entry);
    }
}

void PrescaledTextures::ForgetImage(uint64_t imageId) {
    // Keys compare by image first, so a picture's entries are adjacent, and the lowest possible
    // corner sorts ahead of them.
    auto entry = _entries.lower_bound(Key{imageId, INT32_MIN, INT32_MIN, 0, 0, {0, 0, 0}, 0, 0});
    while (entry != _entries.end() && entry->first.Image == imageId) entry = Drop(entry);
}

// Returns the entry after the erased one, so that callers can drop while walking the map.
PrescaledTextures::Entries::iterator PrescaledTextures::Drop(Entries::iterator entry) {
    if (SDL_Texture* scaled = entry->second.Scaled) {
        int width = 0, height = 0;
        SDL_QueryTexture(scaled, nullptr, nullptr, &width, &height);
        const int64_t pixels = static_cast<int64_t>(width) * height;
        _pixels -= pixels;
        // The same limit as in Find, so that what was added to the large total is what comes off
        // it.
        if (pixels > MAX_PIXELS_OF_ONE) _largePixels -= pixels;
        SDL_DestroyTexture(scaled);
    }
    return _entries.erase(entry);
}

void PrescaledTextures::DropAll() {
    while (!_entries.empty()) Drop(_entries.begin());
}

}  // namespace Engine
