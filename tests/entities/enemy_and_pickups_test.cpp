// The walking enemy and the trigger pieces on the real physics and the project's layer matrix.
#include "engine/physics/rigidbody.h"
#include "entities/interactive_object_controller.h"
#include "entities/interactive_sign_controller.h"
#include "level_fixture.h"
#include "scenes/level_templates.h"
#include "support/key_called.h"

using Engine::Input;
using Engine::Key;
using Skipmoor::EnemyYellowFaceController;
using Skipmoor::PlayerController;

namespace {

// A player that only marks where the player is: tagged, no body.
Engine::SceneObject& Watcher(Engine::World& world, float x) {
    // With nothing to make it fall or collide, it stays at the x the test gave it.
    Engine::SceneObject& player = world.CreateObject("Player");
    player.SetTag("Player");
    player.SetLocalPosition({x, 0});
    return player;
}

struct Distance {
    // Signed, with the enemy at x 0, so both sides of it are tried.
    float PlayerX;
    bool Walks;
};

class EnemyDistanceTest : public LevelSceneTest, public ::testing::WithParamInterface<Distance> {};

// The bound is inclusive: a player exactly 10.0 away sets the enemy walking at 2 units a second,
// one at 10.5 leaves it at 0.
TEST_P(EnemyDistanceTest, WalksFromExactlyTheActionDistanceOn) {
    Floor(-40, 40);
    Step();  // the floor reaches the simulation
    EnemyYellowFaceController& enemy = Enemy({0, 0});
    Watcher(*world, GetParam().PlayerX);
    Step();
    EXPECT_EQ(Velocity(enemy).x, GetParam().Walks ? 2.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, EnemyDistanceTest,
                         ::testing::Values(Distance{10.5f, false}, Distance{-10.5f, false},
                                           Distance{10.0f, true}, Distance{-10.0f, true}));

// The floor ends 0.3 to the right of the enemy's feet. The facing, the velocity and the mirrored
// scale must all have changed after a single step.
TEST_F(LevelSceneTest, EnemyTurnsInTheStepItFindsALedge) {
    Floor(-10, 0.3f);
    Step();
    EnemyYellowFaceController& enemy = Enemy({0, 0});
    Watcher(*world, 0);
    Step();
    EXPECT_FALSE(enemy.FacingRight());
    EXPECT_EQ(Velocity(enemy).x, -2.0f);
    EXPECT_EQ(enemy.Owner().LocalScale().x, -1.0f);
}

TEST_F(LevelSceneTest, EnemyTurnsInTheStepItTouchesAWall) {
    Floor(-10, 10);
    // Centred at x 1.06 and 1 wide, the wall has its near face at 0.56; it rises from the floor's
    // top at 0 to 2.
    Block("Wall", {1.06f, 1.0f}, {1.0f, 2.0f});
    Step();
    EnemyYellowFaceController& enemy = Enemy({0, 0});
    Watcher(*world, 0);
    Step();
    EXPECT_FALSE(enemy.FacingRight());
    EXPECT_EQ(Velocity(enemy).x, -2.0f);
}

TEST_F(LevelSceneTest, AnAirbornePlayerDefeatsAnEnemyFromTheSide) {
    Block("Ledge", {4, -0.5f}, {4, 1});
    EnemyYellowFaceController& enemy = Enemy({4, 0});
    enemy.distance_of_action = 0.0f;  // stands still
    // The ledge spans x 2 to 6 with its top at 0, so the player starts short of it and 0.3 above.
    // Without gravity it keeps that height and reaches the enemy's side still ungrounded.
    PlayerController& player = Player({1.5f, 0.3f});
    player.Owner().GetComponent<Engine::Rigidbody>()->SetGravityScale(0.0f);
    EventCounter<> defeated(EnemyYellowFaceController::StartInteractionEvent);
    EventCounter<> deaths(PlayerController::PlayerDeathEvent);
    Input::State().Press(KeyCalled("Right"));
    Step(40);
    EXPECT_FALSE(player.Get_Grounded());
    EXPECT_EQ(defeated.Count(), 1);
    EXPECT_EQ(deaths.Count(), 0);
    EXPECT_FALSE(Engine::World::Current().Find("Enemy"));
}

TEST_F(LevelSceneTest, AGroundedPlayerRunningIntoAnEnemyDies) {
    Floor(-10, 10);
    EnemyYellowFaceController& enemy = Enemy({3, 0});
    enemy.distance_of_action = 0.0f;
    Player({0, 0});
    EventCounter<> defeated(EnemyYellowFaceController::StartInteractionEvent);
    EventCounter<> deaths(PlayerController::PlayerDeathEvent);
    // The player has to settle on the floor before it runs, since the same contact made in the air
    // defeats the enemy instead.
    Step(5);
    Input::State().Press(KeyCalled("Right"));
    Step(60);
    EXPECT_EQ(deaths.Count(), 1);
    EXPECT_EQ(defeated.Count(), 0);
}

struct PickupTest : LevelSceneTest {
    // Each test gets its own set, so changing a template before cloning it does not reach other
    // tests.
    std::unique_ptr<Skipmoor::Level_generate> templates = Templates();
};

TEST_F(PickupTest, ACoinEnteredByTwoPlayerCollidersInOneStepIsCollectedOnce) {
    Engine::SceneObject& coin = Place(templates->Coin, {0, 1});
    PlayerController& player = Player({0, 20});
    auto& second = player.Owner().AddComponent<Engine::BoxCollider>();
    second.SetSize({0.6f, 0.6f});
    // With the feet moved to y 0.5 this box spans 0.5 to 1.1 and covers the coin's position at 1.
    // The first step runs with the player far above, so both colliders arrive in the same later
    // step.
    second.SetOffset({0.0f, 0.3f});
    EventCounter<> coins(Skipmoor::InteractiveCoinController::StartInteractionEvent);
    Step();
    player.Owner().SetLocalPosition({0, 0.5f});
    Step();
    EXPECT_EQ(coins.Count(), 1);
    // A coin already swept away must not be read through the old reference.
    EXPECT_TRUE(!Engine::World::Current().Find("Coin") || coin.IsDestroyRequested());
    EXPECT_EQ(Skipmoor::AudioPlayer::Instance().PlayingSources().size(), 1u);
}

TEST_F(PickupTest, AnEnemyWalkingThroughACoinLeavesItForThePlayer) {
    Floor(-10, 10);
    Engine::SceneObject& coin = Place(templates->Coin, {2, 0.5f});
    Enemy({0, 0});
    Watcher(*world, 0);
    // 90 steps are 1.5 seconds, so at 2 units a second the enemy covers about 3 units and passes
    // the coin at 2.
    Step(90);
    // An assertion that ends the test, because the reference below is only good while the coin
    // exists.
    ASSERT_TRUE(Engine::World::Current().Find("Coin"));
    EXPECT_TRUE(coin.GetComponent<Skipmoor::InteractiveCoinController>()->IsArmed());
}

TEST_F(PickupTest, TheSignAnnouncesItsMessageOnEveryEntryAndItsEndOnEveryExit) {
    templates->Sign.Root().GetComponent<Skipmoor::InteractiveSignController>()->Message =
        std::make_shared<const std::string>("Jump!");
    Place(templates->Sign, {0, 0.64f});
    PlayerController& player = Player({0, 20});
    using Sign = Skipmoor::InteractiveSignController;
    EventCounter<std::string> starts(Sign::StartInteractionEvent);
    EventCounter<> stops(Sign::StopInteractionEvent);
    // The second visit shows that leaving arms the sign again; the exact counts also rule out a
    // repeated call within one visit.
    for (int visit = 1; visit <= 2; ++visit) {
        player.Owner().SetLocalPosition({0, 0});
        Step();
        EXPECT_EQ(starts.Count(), visit);
        EXPECT_EQ(std::get<0>(starts.Calls.back()), "Jump!");
        player.Owner().SetLocalPosition({0, 20});
        Step();
        EXPECT_EQ(stops.Count(), visit);
    }
}

}  // namespace
