#pragma once
// Where every renderer is kept for drawing, so that a frame looks at what the camera may see
// rather than at every renderer there is.
//
// Renderers that stand still sit in a grid of cubic chunks, CHUNK_SIZE units a side, by the
// lowest corner of their world box; a box larger than a chunk on any axis stays out. A frame
// visits only the chunks whose pieces may reach into the view. Every other renderer is on a short
// list visited every frame: those that moved within the last SETTLE_PASSES passes, those too
// large for a chunk and those that cannot tell their box. A renderer in a chunk watches its
// object, so that moving it (or an ancestor) takes it out of the chunk at once; it comes back
// once it has stood still again. New renderers enter the chunks at the first pass that sees
// them, and one whose picture or size changes moves to the chunk its new box belongs in.
//
// One index holds the renderers of every world and template; drawing still asks each renderer
// whether it belongs to the current world.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/sprite.h"

namespace Engine {

struct CameraView;
class Renderer;

namespace detail {
struct RenderChunk {
    uint64_t Key = 0;
    int32_t Slab = 0;
    std::vector<Renderer*> Items;
};
}  // namespace detail

class RenderIndex {
public:
    static constexpr float CHUNK_SIZE = 4.0f;
    static constexpr int64_t SETTLE_PASSES = 30;

    static RenderIndex& Instance();

    // One pass: settles the listed renderers that stood still long enough into their chunks,
    // then calls visit on every listed renderer and on every renderer of the chunks that may
    // reach into the view.
    template <class Visit>
    void VisitNear(const CameraView& view, Visit&& visit) {
        Settle();
        for (const Listed& entry : _listed) visit(*entry.Item);
        for (const detail::RenderChunk* chunk : ChunksNear(view))
            for (Renderer* item : chunk->Items) visit(*item);
    }

    // Called by the renderers as they come, go, move and change.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    // Out of its chunk, onto the list, from now on watched for standing still.
    void Unsettle(Renderer& renderer);
    // Its box may have changed by its own settings: it goes to the chunk the box belongs in.
    void BoxChanged(Renderer& renderer);

    size_t ListedCount() const { return _listed.size(); }
    size_t ChunkedCount() const { return _chunked; }

private:
    struct Listed {
        Renderer* Item = nullptr;
        uint64_t Stamp = 0;      // its object's transform stamp when last seen
        bool Seen = false;       // whether Stamp holds one yet
        int64_t StillSince = 0;  // the pass it was last seen changing
    };
    struct Slab {
        std::unordered_map<uint64_t, detail::RenderChunk> Chunks;
        // The depths its boxes have reached since it was made (widened only).
        float Lowest = 0.0f, Highest = 0.0f;
    };
    struct Place {
        int32_t X, Y, Z;
        float Lowest, Highest;  // the box's z extent
    };

    // The chunk a box belongs in, or nothing (larger than a chunk, not finite, too far out).
    static std::optional<Place> PlaceOf(const Bounds& box);
    std::optional<Place> PlaceOf(const Renderer& renderer) const;
    static uint64_t KeyOf(int32_t x, int32_t y);

    void Settle();
    void List(Renderer& renderer, int64_t stillSince);
    void Unlist(Renderer& renderer);
    void Chunk(Renderer& renderer, Place place);
    void Unchunk(Renderer& renderer);

    // The chunks whose pieces may reach into the view; valid until the index changes.
    const std::vector<const detail::RenderChunk*>& ChunksNear(const CameraView& view);

    std::vector<Listed> _listed;
    std::map<int32_t, Slab> _slabs;  // by z chunk
    std::vector<const detail::RenderChunk*> _near;
    size_t _chunked = 0;
    int64_t _pass = 0;
};

}  // namespace Engine
