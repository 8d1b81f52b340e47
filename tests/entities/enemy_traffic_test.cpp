// Enemies that meet on real levels: every active enemy keeps walking unless its ground is a
// single cell.
#include <algorithm>
#include <cmath>
#include <map>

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

}  // namespace
