/*
 * Compares a draw list, background and window size with the copy kept from the last differing
 * frame, and replaces that copy when anything differs.
 */
#include "engine/graphics/shown_frame.h"

namespace Engine {
bool ShownFrame::Update(const DrawList& list, Color background, const Viewport& viewport) {
    std::vector<Batch> batches;
    batches.reserve(list.Batches().size());
    for (const DrawBatch& batch : list.Batches())
        batches.push_back(
            {batch.Texture ? batch.Texture->Id() : 0, batch.FirstIndex, batch.IndexCount});
    // Cheap comparisons come first, so the long index and vertex arrays are compared only when the
    // rest matches.
    if (_known && background == _background && viewport.WindowWidth == _windowWidth &&
        viewport.WindowHeight == _windowHeight && batches == _batches &&
        list.Indices() == _indices && list.Vertices() == _vertices)
        return false;
    _known = true;
    _vertices = list.Vertices();
    _indices = list.Indices();
    _batches = std::move(batches);
    _background = background;
    _windowWidth = viewport.WindowWidth;
    _windowHeight = viewport.WindowHeight;
    return true;
}

}  // namespace Engine
