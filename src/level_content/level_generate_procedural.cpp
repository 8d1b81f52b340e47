// The procedural half of Level_generate: the difficulty, the main loop of segments, the finish
// area and the emitters that clone the templates.
#include <cmath>
#include <cstdlib>

#include "engine/util/random.h"
#include "engine/world.h"
#include "flow/session.h"
#include "game_core/player_possibility.h"
#include "level_content/level_generate.h"

namespace Skipmoor {

void Level_generate::SetDifficulties() {
    levelid = Session::Instance().GetLevelId();
    // Wide arithmetic so that no level number overflows; the quotient always fits.
    const auto t = static_cast<int32_t>((static_cast<int64_t>(levelid) - 30) / 8);
    // Maps the arctangent to roughly 0 to 1. Level 30 gives t = 0 and 0.5, level 38 gives t = 1
    // and about 0.75, level 1 gives t = -3 and about 0.10. The division drops fractions towards
    // zero, so levels 23 to 37 share 0.5.
    const float d = (std::atan(static_cast<float>(t)) + 1.57f) / 3.14f;
    difficulties_spike = d;
    difficulties_enemy = d;
}

// Lays segments from left to right, with `a` as the next free column in cells. One draw per pass
// is tested against overlapping bands, so a pass may add several segments or none. The level
// follows from the sequence of draws, so adding, removing or reordering a Random call changes what
// a level number yields.
void Level_generate::Generation() {
    const float S = Size_block;
    // Columns 0 to 4 are left free for the starting ground, which is laid after the loop.
    int32_t a = 5;
    do {
        const float r = Engine::Random::Range(0.0f, 1.0f);
        // The band edges are double literals. Compared as floats, a draw of 0.41f would enter band
        // 3, but widened it is just below 0.41 and does not.
        const double R = r;
        // Band 1: plain ground.
        if (R >= 0.01 && R < 0.2) {
            const int32_t n = Engine::Random::Range(5, 8);
            level_ground_1(n, S * static_cast<float>(a));
            a = a + n;
        }
        // Bands 4 and 5 come back to this column, so their pieces can stand above what band 2
        // adds.
        const int32_t s1 = a;
        // Band 2: a spike pit between two stretches of ground.
        if (r < difficulties_spike) {
            // With s1 = 11 and e = 3, ground fills columns 11 to 13 and 17 to 19, spikes fill 14
            // to 16, and the cursor ends at 20. The two level_ground_0 calls line the pit at
            // columns 13 and 17.
            const int32_t e = Engine::Random::Range(2, 5);
            level_ground_1(e, S * static_cast<float>(s1));
            level_ground_0(3, S * static_cast<float>(s1 + e), -S, 1.0f);
            spike(e, S * static_cast<float>(s1 + e), -2.0f * S);
            level_ground_0(3, S + S * static_cast<float>(s1 + 2 * e), -S, 1.0f);
            level_ground_1(e, S * static_cast<float>(s1 + 2 * e));
            a = s1 + 3 * e;
        }
        // Equal to s1 when band 2 was skipped.
        const int32_t s2 = a;
        // Band 3: ground under two raised ledges.
        if (R >= 0.41 && R < 0.6) {
            // With s2 = 20 and n = 4, the ledges cover columns 18 to 21 at 4 S and 22 to 25 at 7
            // S, while the cursor moves to 24.
            const int32_t n = Engine::Random::Range(3, 7);
            level_ground_1(n, S * static_cast<float>(s2));
            level_ground_2(n, S * static_cast<float>(s2) - 2.0f * S, 4.0f * S);
            level_ground_2(n, 2.0f * S + S * static_cast<float>(s2), 7.0f * S);
            a = s2 + n;
        }
        // Band 4: enemies on the ground and on a ledge; the cursor stays.
        if (r < difficulties_enemy) {
            const int32_t e1 = Engine::Random::Range(1, 3);
            // Drawn before e2 although used after it; swapping the two would change the levels.
            const int32_t g = Engine::Random::Range(2, 5);
            enemy(e1, S * static_cast<float>(s1), 1.5f * S);
            const int32_t e2 = Engine::Random::Range(1, 2);
            enemy(e2, S * static_cast<float>(s2), 5.5f * S);
            level_ground_2(g, S * static_cast<float>(s2), 5.0f * S);
        }
        // Band 5: rows of coins; the cursor stays.
        if (r <= 1.0f && R >= 0.6) {
            const int32_t n = Engine::Random::Range(2, 6);
            // Rows start two columns back, so coins can land on grass laid by another band;
            // RemoveCoinsInsideGrass clears those.
            gold(n, S * static_cast<float>(s1) - 2.0f * S, 2.0f * S);
            const int32_t m = Engine::Random::Range(1, 4);
            gold(m, S * static_cast<float>(s2) - 2.0f * S, 5.0f * S);
        }
    } while (a < 100);

    const auto A = static_cast<float>(a);
    level_ground_2(2, S * A - 20.0f * S, 10.0f * S);
    level_ground_2(1, -21.0f * S + S * A, 11.0f * S);
    // The emitter adds one cell, so the treasure sits in column a - 19, above the second block of
    // its ledge.
    treasure(S * A - 20.0f * S, 10.5f * S);
    level_ground_1(15, S * A);
    finish(10.0f * S + S * A, 1.9f * S);
    level_ground_1(5, 0.0f);
    level_ground_2(1, 4.0f * S, 2.0f * S);
    // Stands in column a + 14, the last of the 15 ground columns, and closes the level on the
    // right.
    wall(30, 14.0f * S + S * A, S);
    constexpr float BLOCK_SIZE = ::Level::PlayerPossibility::BlockSize;
    BuildBackground(
        Engine::Vec3(0.0f, BLOCK_SIZE * -40.0f, 0.0f),
        Engine::Vec3(BLOCK_SIZE * static_cast<float>(a + 14), BLOCK_SIZE * -6.0f, 0.0f));
    wall(30, 0.0f, S);
    // Has to follow all the ground and coins, since grass may be laid after the coin it covers.
    // With bands 4 and 5 in one pass and m = 3, the third coin falls in column s2 at 5 S, where
    // the ledge begins.
    RemoveCoinsInsideGrass();
}

void Level_generate::RemoveCoinsInsideGrass() {
    // Every matching pair removes its coin; a coin already removed stays removed.
    for (const auto& coin : Coins) {
        for (const auto& grass : Solid) {
            if (!coin || !grass) continue;
            // Local positions can be compared because coins and grass hang below the same object.
            const Engine::Vec3 c = coin->LocalPosition();
            const Engine::Vec3 g = grass->LocalPosition();
            if (std::abs(c.y - g.y) <= 0.01f && std::abs(c.x - g.x) <= 0.01f) {
                Engine::World::Current().Destroy(*coin);
            }
        }
    }
}

void Level_generate::level_ground_1(int32_t N, float start_position) {
    const float S = Size_block;
    for (int32_t i = 0; i < N; ++i) {
        const float x = start_position + S * static_cast<float>(i);
        // Only the grass is recorded in Solid; the land below it is not checked against coins.
        Solid.emplace_back(Place(&Level_generate::Grass, {x, S, 0.0f}, &Level_generate::Grass));
        for (int32_t k = 0; k <= 5; ++k) {
            Place(&Level_generate::Land, {x, -(S * static_cast<float>(k)), 0.0f},
                  &Level_generate::Grass);
        }
    }
}

void Level_generate::level_ground_2(int32_t N, float start_position, float height) {
    for (int32_t i = 0; i < N; ++i) {
        Solid.emplace_back(
            Place(&Level_generate::Grass,
                  {start_position + Size_block * static_cast<float>(i), height, 0.0f},
                  &Level_generate::Grass));
    }
}

// Stacks land in the column left of start_position, beginning at y = 0 and stepping by height *
// up: -S and 1 give 0, -S and -2 S.
void Level_generate::level_ground_0(int32_t N, float start_position, float height, float up) {
    for (int32_t i = 0; i < N; ++i) {
        Place(&Level_generate::Land,
              {start_position - Size_block, height * up * static_cast<float>(i), 0.0f},
              &Level_generate::Land);
    }
}

void Level_generate::gold(int32_t N, float start_position, float height) {
    for (int32_t i = 0; i < N; ++i) {
        Coins.emplace_back(
            Place(&Level_generate::Coin,
                  {start_position + Size_block * static_cast<float>(i), height, 0.0f},
                  &Level_generate::Coin));
    }
}

void Level_generate::spike(int32_t N, float start_position, float height) {
    const float S = Size_block;
    for (int32_t i = 0; i < N; ++i) {
        const float x = start_position + S * static_cast<float>(i);
        Place(&Level_generate::Spikes, {x, height, 0.0f}, &Level_generate::Grass);
        // Spikes at -2 S get land down to -5 S, level with the bottom of level_ground_1.
        for (int32_t k = 1; k <= 3; ++k) {
            Place(&Level_generate::Land, {x, height - S * static_cast<float>(k), 0.0f},
                  &Level_generate::Grass);
        }
    }
}

void Level_generate::enemy(int32_t N, float start_position, float height) {
    for (int32_t i = 0; i < N; ++i) {
        Place(&Level_generate::Enemy,
              {start_position + Size_block * static_cast<float>(i), height, 0.0f},
              &Level_generate::Enemy);
    }
}

void Level_generate::wall(int32_t N, float start_position, float height) {
    // Counting from 1 makes N - 1 blocks, and height is their spacing: 30 and S give 29 blocks
    // from S to 29 S.
    for (int32_t i = 1; i < N; ++i) {
        Place(&Level_generate::Land, {start_position, static_cast<float>(i) * height, 0.0f},
              &Level_generate::Land);
    }
}

void Level_generate::treasure(float start_position, float height) {
    Place(&Level_generate::Treasure, {Size_block + start_position, height, 0.0f},
          &Level_generate::Grass);
}

void Level_generate::finish(float start_position, float height) {
    // Placed one cell right of start_position, so Generation's call puts the flag in column a +
    // 11, on the final ground and ahead of the closing wall.
    Place(&Level_generate::GoalFlag, {Size_block + start_position, height, 0.0f},
          &Level_generate::GoalFlag);
}

}  // namespace Skipmoor
