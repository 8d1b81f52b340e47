// Enemies that meet on real levels: every active enemy keeps walking unless its ground is a
// single cell, and there it does not turn at every step.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "level_fixture.h"

using Skipmoor::EnemyYellowFaceController;

namespace {

constexpr int STEPS_PER_SECOND = 60;

struct Track {
    float AnchorX = 0.0f;  // where the current still spell began
    int StillSteps = 0;
    int LongestStill = 0;
    bool OneCellGround = false;
};

struct EnemyTrafficTest : LevelSceneTest {
    // Opens a level with every enemy active and the player parked high above it, out of their
    // way, then follows each enemy for some seconds.
    std::map<const EnemyYellowFaceController*, Track> Watch(int32_t level, int seconds) {
        OpenLevel(level);
        Engine::SceneObject* player = world->FindWithTag("Player");
        player->GetComponent<Engine::Rigidbody>()->SetGravityScale(0.0f);
        player->SetPosition({0.0f, 1000.0f, 0.0f});
        std::map<const EnemyYellowFaceController*, Track> tracks;
        for (EnemyYellowFaceController* enemy :
             world->FindObjectsOfType<EnemyYellowFaceController>())
            enemy->distance_of_action = 1e6f;
        Step(STEPS_PER_SECOND);  // the enemies land on their ground
        for (EnemyYellowFaceController* enemy :
             world->FindObjectsOfType<EnemyYellowFaceController>())
            tracks[enemy] = {enemy->Owner().Position().x, 0, 0, OnOneCell(*enemy)};
        for (int i = 0; i < seconds * STEPS_PER_SECOND; ++i) {
            Step();
            for (auto& [enemy, track] : tracks) Follow(*enemy, track);
        }
        return tracks;
    }

    static void Follow(const EnemyYellowFaceController& enemy, Track& track) {
        const float x = enemy.Owner().Position().x;
        if (std::abs(x - track.AnchorX) > 0.1f) {
            track.AnchorX = x;
            track.StillSteps = 0;
        }
        track.LongestStill = std::max(track.LongestStill, ++track.StillSteps);
    }

    // Whether the ground under the enemy ends within a cell on both sides.
    static bool OnOneCell(const EnemyYellowFaceController& enemy) {
        const Engine::Vec3 feet = enemy.Owner().Position();
        const uint32_t ground = enemy.WhatIsGround;
        auto groundAt = [&](float dx) {
            return Engine::Physics::OverlapPoint({feet.x + dx, feet.y - 0.1f}, ground) != nullptr;
        };
        return !groundAt(-1.28f) && !groundAt(1.28f);
    }
};

TEST_F(EnemyTrafficTest, TheMeetingPairOfLevelThreeKeepsWalking) {
    for (const auto& [enemy, track] : Watch(3, 10))
        EXPECT_LE(track.LongestStill, STEPS_PER_SECOND)
            << "the enemy now at x " << enemy->Owner().Position().x << " stood still";
}

TEST_F(EnemyTrafficTest, NoActiveEnemyOfAGeneratedLevelStandsStillForASecond) {
    for (int32_t level = 7; level <= 100; ++level) {
        for (const auto& [enemy, track] : Watch(level, 8)) {
            if (track.OneCellGround) continue;
            EXPECT_LE(track.LongestStill, STEPS_PER_SECOND)
                << "level " << level << ": the enemy now at x " << enemy->Owner().Position().x
                << " stood still";
        }
    }
}

// Two enemies on one cell, each with a ledge behind it and the other in front: they turn at
// each other, then stand and wait rather than turn round at every step.
TEST_F(EnemyTrafficTest, TwoEnemiesOnOneCellTurnAtMostOnceASecondAndStayOnIt) {
    Terrain({"#"});
    Step();
    const EnemyYellowFaceController* pair[] = {&Enemy({0.34f, 0}), &Enemy({0.94f, 0})};
    world->CreateObject("Player").SetTag("Player");
    Step();
    for (const EnemyYellowFaceController* enemy : pair) {
        std::vector<int> turns;  // the steps they come at
        bool facingRight = enemy->FacingRight();
        for (int i = 0; i < 5 * STEPS_PER_SECOND; ++i) {
            Step();
            if (enemy->FacingRight() != facingRight) turns.push_back(i);
            facingRight = enemy->FacingRight();
        }
        ASSERT_GE(turns.size(), 2u) << "they still turn at each other";
        for (size_t i = 1; i < turns.size(); ++i)
            EXPECT_GE(turns[i] - turns[i - 1], STEPS_PER_SECOND) << "turn " << i;
        EXPECT_GT(enemy->Owner().Position().y, -0.1f) << "still on the cell";
    }
}

}  // namespace
