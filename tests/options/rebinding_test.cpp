/*
 * Rebinds keys and pad buttons and checks that an action which loses one to another in its group
 * gets the replaced one in exchange. Each change is given both the live map and the settings
 * store, and a second map loaded from that store shows what was saved. Groups are independent, so
 * Confirm may hold the same key or button as Jump. The expected values rest on the defaults in
 * GAME_ACTIONS and must change with them.
 */
#include "options/rebinding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/util/temporary_folder.h"
#include "game_core/game_actions.h"
#include "support/key_called.h"

using namespace Skipmoor;
using Engine::ActionBinding;
using Engine::GamepadButton;

namespace {

struct RebindingTest : ::testing::Test {
    // Every key and button the actions of a group hold, sorted: a swap keeps this as it was.
    std::vector<int> HeldInGroup(int group) const {
        std::vector<int> held;
        for (Engine::ActionId a = 0; a < static_cast<Engine::ActionId>(map.Count()); ++a) {
            if (map.Spec(a).Group != group) continue;
            for (Engine::Key key : map.Binding(a).Keys) held.push_back(static_cast<int>(key));
            // Buttons are moved up by 1000 to set them apart from key numbers, and a missing
            // button still takes an entry, so a swap cannot change the length of the list.
            held.push_back(map.Binding(a).Button ? 1000 + static_cast<int>(*map.Binding(a).Button)
                                                 : -1);
        }
        std::sort(held.begin(), held.end());
        return held;
    }
    // The actions whose binding differs from the table's default.
    std::vector<Action> Changed() const {
        std::vector<Action> changed;
        // Goes up by action id, so the expected lists must be in that order too: RunRight stands
        // before Jump in the cases.
        for (size_t a = 0; a < map.Count(); ++a)
            if (map.Binding(static_cast<Engine::ActionId>(a)) !=
                map.Default(static_cast<Engine::ActionId>(a)))
                changed.push_back(static_cast<Action>(a));
        return changed;
    }

    Engine::TemporaryFolder folder;
    Engine::SettingsStore store{folder.Path() / "settings"};
    Engine::ActionMap map{GAME_ACTIONS};
};

TEST_F(RebindingTest, AKeyHeldElsewhereInTheGroupIsSwappedAndNothingIsLost) {
    // Other names a second action to check; Jump there means none, and OtherBinding is then
    // ignored. Swap is true where the key was already held in the group, so the held keys as a
    // whole must stay the same.
    struct Case {
        const char* Why;
        size_t Slot;
        const char* Key;
        ActionBinding Jump;
        std::vector<Action> Changed;
        Action Other;
        ActionBinding OtherBinding;
        bool Swap;
    };
    const Engine::Key none = Engine::Key::None;
    // Jump starts with Space, Up and pad A. Putting D in slot 0 pushes out Space, which goes to
    // RunRight's second slot, where D was; putting Left in slot 1 pushes out Up, which goes to
    // RunLeft's first. With K or Enter no action in the group gives up a key, so Space is dropped
    // and Swap is false.
    const Case cases[] = {
        {"a free key",
         0,
         "K",
         {{KeyCalled("K"), KeyCalled("Up")}, GamepadButton::A},
         {Action::Jump},
         Action::Jump,
         {},
         false},
        {"its own other slot",
         0,
         "Up",
         {{KeyCalled("Up"), KeyCalled("Space")}, GamepadButton::A},
         {Action::Jump},
         Action::Jump,
         {},
         true},
        {"run right's second key",
         0,
         "D",
         {{KeyCalled("D"), KeyCalled("Up")}, GamepadButton::A},
         {Action::RunRight, Action::Jump},
         Action::RunRight,
         {{KeyCalled("Right"), KeyCalled("Space")}, GamepadButton::DpadRight},
         true},
        {"run left's first key, into the second slot",
         1,
         "Left",
         {{KeyCalled("Space"), KeyCalled("Left")}, GamepadButton::A},
         {Action::RunLeft, Action::Jump},
         Action::RunLeft,
         {{KeyCalled("Up"), KeyCalled("A")}, GamepadButton::DpadLeft},
         true},
        {"a menu's key: another group may share it",
         0,
         "Enter",
         {{KeyCalled("Enter"), KeyCalled("Up")}, GamepadButton::A},
         {Action::Jump},
         Action::Confirm,
         {{KeyCalled("Enter"), none}, GamepadButton::A},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Map and store carry over from case to case, so each has to begin from the defaults.
        map.ResetToDefaults(store);
        const std::vector<int> before = HeldInGroup(static_cast<int>(ActionGroup::Play));
        Options::BindKey(map, store, Id(Action::Jump), c.Slot, KeyCalled(c.Key));
        EXPECT_EQ(map.Binding(Id(Action::Jump)), c.Jump);
        EXPECT_EQ(Changed(), c.Changed);
        if (c.Other != Action::Jump) {
            EXPECT_EQ(map.Binding(Id(c.Other)), c.OtherBinding);
        }
        if (c.Swap) {
            EXPECT_EQ(HeldInGroup(static_cast<int>(ActionGroup::Play)), before) << "nothing lost";
        }
        // Every action is compared, so a swap that stored Jump but not the action it traded with
        // would show up here.
        Engine::ActionMap reread{GAME_ACTIONS};
        reread.Load(store);
        for (size_t a = 0; a < map.Count(); ++a)
            EXPECT_EQ(reread.Binding(static_cast<Engine::ActionId>(a)),
                      map.Binding(static_cast<Engine::ActionId>(a)))
                << "stored at once: " << GAME_ACTIONS[a].Name;
    }
}

TEST_F(RebindingTest, APadButtonIsSwappedWithinTheGroupAndTheRolesOfAAndBTrade) {
    Options::BindButton(map, store, Id(Action::Jump), GamepadButton::Start);
    EXPECT_EQ(map.Binding(Id(Action::Jump)).Button, GamepadButton::Start);
    EXPECT_EQ(map.Binding(Id(Action::Pause)).Button, GamepadButton::A);
    EXPECT_EQ(map.Binding(Id(Action::Confirm)).Button, GamepadButton::A) << "another group";

    // Jump and Pause have traded buttons by now, and that does not count as swapped roles.
    EXPECT_FALSE(Options::PadRolesSwapped(map));
    Options::SwapPadRoles(map, store);
    EXPECT_TRUE(Options::PadRolesSwapped(map));
    EXPECT_EQ(map.Binding(Id(Action::Confirm)).Button, GamepadButton::B);
    EXPECT_EQ(map.Binding(Id(Action::Back)).Button, GamepadButton::A);
    Options::SwapPadRoles(map, store);
    EXPECT_FALSE(Options::PadRolesSwapped(map));
    EXPECT_EQ(map.Binding(Id(Action::Confirm)), map.Default(Id(Action::Confirm)));
}

}  // namespace
