#pragma once

#include <cairo.h>

#include "canvas.h"
#include "styles.h"

namespace AssetGen {

inline constexpr int ENEMY_WALK_FRAMES = 4;

// The walking enemy: a round yellow face on two feet, facing right, in a CELL x CELL frame.
// `step` in 0..1 is the phase of its walk cycle.
void PaintWalkingEnemy(cairo_t* cr, Color tint, Headwear hat, double step);

// The enemy of a style, standing.
Canvas DrawStyleEnemy(const StyleLook& style);
// The plain enemy's walk cycle, ENEMY_WALK_FRAMES frames.
Canvas DrawEnemyWalk();
// The plain enemy flattened, shown for a moment when it is defeated.
Canvas DrawEnemyDefeated();

}  // namespace AssetGen
