#include "engine/graphics/render_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene_object.h"
#include "engine/screen.h"

namespace Engine {
namespace {

// Chunk numbers stay far inside int32 so that a range of them never overflows.
constexpr double FARTHEST_CHUNK = double{1 << 30};
// The pass a renderer never seen changing changed at.
constexpr int64_t NEVER = std::numeric_limits<int64_t>::min() / 2;
// Slack around the view for the rounding of the projection.
constexpr double VIEW_SLACK = 1e-3;

// The chunk number of a coordinate, or nothing when it is not finite or too far out.
std::optional<int32_t> ChunkNumber(float coordinate) {
    const double number = std::floor(static_cast<double>(coordinate) / RenderIndex::CHUNK_SIZE);
    if (!std::isfinite(number) || std::fabs(number) > FARTHEST_CHUNK) return std::nullopt;
    return static_cast<int32_t>(number);
}

// Chunk numbers from low to high along one axis, clamped to the numbers chunks can have.
struct ChunkRange {
    int64_t Low = 0, High = -1;
    int64_t Count() const { return High - Low + 1; }
    bool Holds(int32_t number) const { return number >= Low && number <= High; }
};

// The chunks along an axis whose pieces (lowest corner in the chunk, at most a chunk long) may
// reach into [low, high].
ChunkRange RangeReaching(double low, double high) {
    const double size = RenderIndex::CHUNK_SIZE;
    const double first = std::max(std::floor((low - size) / size), -FARTHEST_CHUNK);
    const double last = std::min(std::floor(high / size), FARTHEST_CHUNK);
    return {static_cast<int64_t>(first), static_cast<int64_t>(last)};
}

}  // namespace

RenderIndex& RenderIndex::Instance() {
    // Never destroyed: renderers held by statics may go after every other static has.
    static RenderIndex* index = new RenderIndex;
    return *index;
}

uint64_t RenderIndex::KeyOf(int32_t x, int32_t y) {
    return (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
}

std::optional<RenderIndex::Place> RenderIndex::PlaceOf(const Bounds& box) {
    const Vec3 size = box.Size();
    if (!(size.x <= CHUNK_SIZE && size.y <= CHUNK_SIZE && size.z <= CHUNK_SIZE))
        return std::nullopt;
    const Vec3 low = box.Min();
    std::optional<int32_t> x = ChunkNumber(low.x), y = ChunkNumber(low.y), z = ChunkNumber(low.z);
    if (!x || !y || !z) return std::nullopt;
    return Place{*x, *y, *z, low.z, box.Max().z};
}

std::optional<RenderIndex::Place> RenderIndex::PlaceOf(const Renderer& renderer) const {
    if (!renderer.HasOwner()) return std::nullopt;
    std::optional<Bounds> box = renderer.WorldBox();
    return box ? PlaceOf(*box) : std::nullopt;
}

void RenderIndex::Add(Renderer& renderer) {
    // Never seen changing: it enters a chunk at the first pass.
    List(renderer, NEVER);
}

void RenderIndex::Remove(Renderer& renderer) {
    if (renderer._chunk) Unchunk(renderer);
    else Unlist(renderer);
}

void RenderIndex::Unsettle(Renderer& renderer) {
    if (renderer._chunk) {
        Unchunk(renderer);
        List(renderer, _pass);
    } else {
        _listed[renderer._indexSlot].StillSince = _pass;
    }
}

void RenderIndex::BoxChanged(Renderer& renderer) {
    if (!renderer._chunk) return;  // the list is looked at in every pass anyway
    std::optional<Place> place = PlaceOf(renderer);
    const detail::RenderChunk& chunk = *renderer._chunk;
    if (place && chunk.Slab == place->Z && chunk.Key == KeyOf(place->X, place->Y)) return;
    // A new picture or size is no sign of moving: it goes straight to the chunk it belongs in.
    Unchunk(renderer);
    List(renderer, NEVER);
    if (place) Chunk(renderer, *place);
}

void RenderIndex::List(Renderer& renderer, int64_t stillSince) {
    renderer._chunk = nullptr;
    renderer._indexSlot = _listed.size();
    _listed.push_back({&renderer, 0, false, stillSince});
}

void RenderIndex::Unlist(Renderer& renderer) {
    const size_t slot = renderer._indexSlot;
    _listed[slot] = _listed.back();
    _listed[slot].Item->_indexSlot = slot;
    _listed.pop_back();
}

void RenderIndex::Chunk(Renderer& renderer, Place place) {
    Unlist(renderer);
    auto [at, made] = _slabs.try_emplace(place.Z);
    Slab& slab = at->second;
    if (made) {
        slab.Lowest = place.Lowest;
        slab.Highest = place.Highest;
    }
    slab.Lowest = std::min(slab.Lowest, place.Lowest);
    slab.Highest = std::max(slab.Highest, place.Highest);
    detail::RenderChunk& chunk = slab.Chunks[KeyOf(place.X, place.Y)];
    chunk.Key = KeyOf(place.X, place.Y);
    chunk.Slab = place.Z;
    renderer._chunk = &chunk;
    renderer._indexSlot = chunk.Items.size();
    chunk.Items.push_back(&renderer);
    ++_chunked;
    renderer.SetWatchesOwner(true);
}

void RenderIndex::Unchunk(Renderer& renderer) {
    renderer.SetWatchesOwner(false);
    detail::RenderChunk& chunk = *renderer._chunk;
    const size_t slot = renderer._indexSlot;
    chunk.Items[slot] = chunk.Items.back();
    chunk.Items[slot]->_indexSlot = slot;
    chunk.Items.pop_back();
    renderer._chunk = nullptr;
    --_chunked;
    if (!chunk.Items.empty()) return;
    auto slab = _slabs.find(chunk.Slab);
    slab->second.Chunks.erase(chunk.Key);
    if (slab->second.Chunks.empty()) _slabs.erase(slab);
}

void RenderIndex::Settle() {
    ++_pass;
    for (size_t slot = 0; slot < _listed.size();) {
        Listed& entry = _listed[slot];
        Renderer& renderer = *entry.Item;
        if (renderer.HasOwner()) {
            const uint64_t stamp = renderer.Owner().TransformStamp();
            if (entry.Seen && stamp != entry.Stamp) entry.StillSince = _pass;
            entry.Stamp = stamp;
            entry.Seen = true;
        }
        std::optional<Place> place;
        if (_pass - entry.StillSince >= SETTLE_PASSES) place = PlaceOf(renderer);
        if (!place) {
            ++slot;
            continue;
        }
        Chunk(renderer, *place);  // the last listed one takes this slot
    }
}

const std::vector<const detail::RenderChunk*>& RenderIndex::ChunksNear(const CameraView& view) {
    _near.clear();
    for (const auto& entry : _slabs) {
        const Slab& slab = entry.second;
        // Pieces of this slab lie between these depths in front of the camera.
        const double nearest = static_cast<double>(slab.Lowest) - view.Eye.z;
        const double farthest = static_cast<double>(slab.Highest) - view.Eye.z;
        // The world half-size of the screen at the farthest depth, where it is largest.
        const double halfHeight =
            std::fabs(view.HalfHeightAt(static_cast<float>(farthest))) / Screen::HEIGHT;
        const double halfX = view.ScreenSize.x * halfHeight * (1.0 + VIEW_SLACK) + VIEW_SLACK;
        const double halfY = view.ScreenSize.y * halfHeight * (1.0 + VIEW_SLACK) + VIEW_SLACK;
        const bool whole = nearest < view.NearClip || !std::isfinite(halfX + halfY);
        const ChunkRange xs = RangeReaching(view.Eye.x - halfX, view.Eye.x + halfX);
        const ChunkRange ys = RangeReaching(view.Eye.y - halfY, view.Eye.y + halfY);
        const auto chunks = static_cast<double>(slab.Chunks.size());
        if (whole || static_cast<double>(xs.Count()) * static_cast<double>(ys.Count()) > chunks) {
            // Wider than the chunks there are: look at each of them instead.
            for (const auto& [key, chunk] : slab.Chunks) {
                const auto x = static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
                const auto y = static_cast<int32_t>(static_cast<uint32_t>(key));
                if (whole || (xs.Holds(x) && ys.Holds(y))) _near.push_back(&chunk);
            }
            continue;
        }
        for (int64_t x = xs.Low; x <= xs.High; ++x) {
            for (int64_t y = ys.Low; y <= ys.High; ++y) {
                auto found =
                    slab.Chunks.find(KeyOf(static_cast<int32_t>(x), static_cast<int32_t>(y)));
                if (found != slab.Chunks.end()) _near.push_back(&found->second);
            }
        }
    }
    return _near;
}

}  // namespace Engine
