/*
 * Keeps parts of pictures already scaled to their size on the output, so that drawing them again
 * is a plain copy without scaling. Find looks for a band with the same image and placement that
 * covers the destination, and makes or enlarges one when needed. An entry without a texture is a
 * mark: it records that a placement was asked for, and a band is made only if a later frame asks
 * again while the mark lasts. EndFrame must run once per frame, as it advances the frame number on
 * which marks and expiry depend.
 */
#include "engine/graphics/scaled_bands.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/prescaled_textures.h"

namespace Engine {
namespace {

// Placements this close are the same one (a camera's position comes back with rounding noise).
constexpr float SAME_SCALE = 1e-4f;
constexpr float SAME_ORIGIN = 0.25f;

bool Same(const ScaledBands::Placement& a, const ScaledBands::Placement& b) {
    // Scales are compared relative to their size and origins by a fixed distance: at scale 2 a
    // difference of 0.0002 is allowed, while an origin may be off by a quarter of a pixel at any
    // scale.
    return std::fabs(a.ScaleX - b.ScaleX) <= SAME_SCALE * a.ScaleX &&
           std::fabs(a.ScaleY - b.ScaleY) <= SAME_SCALE * a.ScaleY &&
           std::fabs(a.OriginX - b.OriginX) <= SAME_ORIGIN &&
           std::fabs(a.OriginY - b.OriginY) <= SAME_ORIGIN;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The texels [first, last) whose pixels reach into [from, to) along one axis.
void Texels(float origin, float scale, int from, int to, int count, int& first, int& last) {
    // Rounds outwards so that texels only partly inside the range are included: with origin 10 and
    // scale 2, pixels 15 to 20 give 2.5 and 5, so texels 2, 3 and 4. The last is clamped to at
    // least the first, so a range off the picture comes out empty, never negative.
    first = std::clamp(static_cast<int>(std::floor((static_cast<float>(from) - origin) / scale)), 0,
                       count);
    last = std::clamp(static_cast<int>(std::ceil((static_cast<float>(to) - origin) / scale)), first,
                      count);
}

}  // namespace

// Has to run while the SDL renderer is alive, since destroying that renderer frees its textures as
// well.
ScaledBands::~ScaledBands() {
    for (Band& band : _bands) SDL_DestroyTexture(band.Scaled);
}

// On success source has the destination's size, so the copy needs no scaling. Null means no band
// serves this draw now, and the caller has to draw the picture another way.
SDL_Texture* ScaledBands::Find(uint64_t imageId, SDL_Texture* texture, const Placement& placement,
                               const SDL_Rect& screen, const SDL_Rect& destination,
                               SDL_Rect& source) {
    Band* band = BandFor(imageId, placement, screen, destination);
    if (!band) return nullptr;
    if (!band->Scaled || !Inside(destination, band->Area)) {
        const SDL_Rect area = AreaFor(*band, texture, screen, destination);
        // The old texture's pixels are taken off because the larger one replaces it: growing a
        // band from 800 x 100 to 800 x 200 adds 80,000 pixels to the total, not 160,000.
        const int64_t held = band->Scaled ? static_cast<int64_t>(band->Area.w) * band->Area.h : 0;
        const double share = static_cast<double>(_outputWidth) * _outputHeight * SHARE;
        if (!Inside(destination, area) ||
            static_cast<double>(HeldPixels() - held + static_cast<int64_t>(area.w) * area.h) >
                share)
            return nullptr;
        band = Make(*band, texture, area);
        if (!band) return nullptr;
    }
    band->LastFrame = _frame;
    source = {destination.x - band->Area.x, destination.y - band->Area.y, destination.w,
              destination.h};
    return band->Scaled;
}

ScaledBands::Band* ScaledBands::BandFor(uint64_t imageId, const Placement& placement,
                                        const SDL_Rect& screen, const SDL_Rect& destination) {
    const int step = std::max(1, screen.h / GROWTH_STEPS);
    Band* asked = nullptr;
    Band* near = nullptr;
    for (Band& band : _bands) {
        if (band.Image != imageId || !Same(band.Place, placement)) continue;
        if (!band.Scaled) {
            asked = &band;
            continue;
        }
        if (Inside(destination, band.Area)) return &band;
        // Only rows are compared, because a band already spans the picture's visible width. With a
        // step of 90 and a band on rows 100 to 190, a destination starting at row 270 enlarges
        // that band, while one starting at 280 does not.
        const bool within = destination.y < band.Area.y + band.Area.h + step &&
                            destination.y + destination.h > band.Area.y - step;
        if (within) near = &band;
    }
    if (near) return near;
    // Made on a later frame that asks (marks live a frame): a placement of a single frame (a
    // zoom under way) is drawn scaled.
    if (asked) return asked->LastFrame < _frame ? asked : nullptr;
    // Leaves a mark dated this frame. Asked again within the same frame it still gives null; on
    // the next frame its date is older, and the band is made.
    _bands.push_back({imageId, placement, {0, 0, 0, 0}, nullptr, _frame});
    return nullptr;
}

SDL_Rect ScaledBands::AreaFor(const Band& band, SDL_Texture* texture, const SDL_Rect& screen,
                              const SDL_Rect& destination) const {
    int top = destination.y, bottom = destination.y + destination.h;
    if (band.Scaled) {
        top = std::min(top, band.Area.y);
        bottom = std::max(bottom, band.Area.y + band.Area.h);
    }
    const int step = std::max(1, screen.h / GROWTH_STEPS);
    // Rows are widened to whole steps from the screen's top, so a destination that creeps along
    // does not cause a new texture each time. With a step of 90 and the screen at 0, rows 100 to
    // 190 become 90 to 270. Both ends are then held to the screen, so a destination that sticks
    // out of it is not covered, and Find gives null.
    top = screen.y + (top - screen.y) / step * step;
    bottom = std::min(screen.y + screen.h, screen.y + (bottom - screen.y + step - 1) / step * step);
    top = std::max(top, screen.y);
    // The band's columns: the picture's whole width on the screen.
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    const Placement& place = band.Place;
    const float left = std::max(static_cast<float>(screen.x), place.OriginX);
    const float right = std::min(static_cast<float>(screen.x + screen.w),
                                 place.OriginX + static_cast<float>(width) * place.ScaleX);
    // The left edge rounds down and the right edge up, so partly covered columns are kept: edges
    // at 10.4 and 160.4 give x 10 and a width of 151.
    const int x = static_cast<int>(std::floor(left));
    return {x, top, std::max(0, static_cast<int>(std::ceil(right)) - x), std::max(0, bottom - top)};
}

ScaledBands::Band* ScaledBands::Make(Band& band, SDL_Texture* texture, const SDL_Rect& area) {
    int width = 0, height = 0;
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, &width, &height);
    const Placement& place = band.Place;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Texels(place.OriginX, place.ScaleX, area.x, area.x + area.w, width, x0, x1);
    Texels(place.OriginY, place.ScaleY, area.y, area.y + area.h, height, y0, y1);
    if (x1 <= x0 || y1 <= y0 || area.w <= 0 || area.h <= 0) return nullptr;
    SDL_Texture* scaled =
        SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!scaled) return nullptr;
    const SDL_Rect texels{x0, y0, x1 - x0, y1 - y0};
    // The position is relative to the band's own corner and can be negative, because whole texels
    // are copied: with origin 10, scale 2, first texel 2 and the band at x 15, the copy starts at
    // -1 and its first column falls outside the texture.
    const SDL_FRect placed{place.OriginX + static_cast<float>(x0) * place.ScaleX - area.x,
                           place.OriginY + static_cast<float>(y0) * place.ScaleY - area.y,
                           static_cast<float>(texels.w) * place.ScaleX,
                           static_cast<float>(texels.h) * place.ScaleY};
    // The band is untouched until the copy has succeeded, so after a failure an existing band
    // still holds its old texture and area.
    if (!CopyIntoTexture(_renderer, scaled, texture, texels, placed, {})) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    ++_made;
    if (!band.Scaled) {
        // A new band; the mark that asked for it lives out its frame.
        _bands.push_back({band.Image, band.Place, area, scaled, _frame});
        // The push may have moved the vector's storage, which leaves the band reference and older
        // pointers into it invalid; Find therefore continues with the pointer returned here.
        return &_bands.back();
    }
    SDL_DestroyTexture(band.Scaled);
    band.Scaled = scaled;
    band.Area = area;
    return &band;
}

void ScaledBands::EndFrame(int outputWidth, int outputHeight) {
    ++_frame;
    const bool resized = outputWidth != _outputWidth || outputHeight != _outputHeight;
    _outputWidth = outputWidth;
    _outputHeight = outputHeight;
    // A new output size drops everything. Otherwise a band goes after more than UNUSED_FRAMES idle
    // frames and a mark after more than one: a mark left in frame 7 survives the end of frame 7,
    // can be answered during frame 8 and goes at the end of frame 8.
    std::erase_if(_bands, [&](Band& band) {
        const int64_t idle = _frame - band.LastFrame;
        const bool gone = resized || idle > (band.Scaled ? UNUSED_FRAMES : 1);
        if (gone) SDL_DestroyTexture(band.Scaled);
        return gone;
    });
}

// Summed afresh from the bands on each call, so no running total has to be kept in step; marks
// hold no pixels and are skipped.
int64_t ScaledBands::HeldPixels() const {
    int64_t pixels = 0;
    for (const Band& band : _bands)
        if (band.Scaled) pixels += static_cast<int64_t>(band.Area.w) * band.Area.h;
    return pixels;
}

}  // namespace Engine
