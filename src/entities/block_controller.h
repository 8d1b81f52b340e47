#pragma once
// A ground block that shows the picture of the stored visual style when it starts.
#include <cstdint>
#include <vector>

#include "engine/graphics/sprite.h"
#include "entities/level_piece.h"

namespace Skipmoor {

class BlockController : public LevelPiece {
    SKIPMOOR_COMPONENT(BlockController)
public:
    // One picture per style index, for blocks of kind 0 and of kind 1.
    std::vector<Engine::SpritePtr> texture;
    std::vector<Engine::SpritePtr> texture2;
    // 0 uses texture, 1 uses texture2, any other kind keeps the authored picture.
    int32_t type = 0;

    // Reads "level_style" and sets the picture of the block's kind; a style index that the
    // kind's array has no entry for keeps the authored picture.
    void Start() override;
    // Makes the block one of kind 1; only before its start does it change the picture.
    void ChangeType() { type = 1; }
};

}  // namespace Skipmoor
