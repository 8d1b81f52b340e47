// The game's binding table holds what every reader of it needs: the key-name table knows every
// default key, the options screen can swap within a group without a clash, the menus find each
// role, and pausing can never be unbound.
#include "game_core/game_actions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/actions/key_names.h"

using namespace Skipmoor;
using Engine::ActionEntry;

namespace {

TEST(GameActionsTest, EveryDefaultKeyHasANameAndEveryActionAStoredNameOfItsOwn) {
    std::set<std::string> names;
    for (const ActionEntry& entry : GAME_ACTIONS) {
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " twice";
        for (const char* key : entry.Keys)
            EXPECT_TRUE(!key || Engine::KeyNamed(key)) << entry.Name << ": " << key;
        EXPECT_TRUE(!entry.FixedKey || Engine::KeyNamed(entry.FixedKey)) << entry.Name;
    }
}

TEST(GameActionsTest, NoTwoActionsOfAGroupShareAKeyOrAButton) {
    std::map<std::pair<int, std::string>, std::string> keys;
    std::map<std::pair<int, int>, std::string> buttons;
    for (const ActionEntry& entry : GAME_ACTIONS) {
        for (const char* key : entry.Keys) {
            if (!key) continue;
            auto [at, fresh] = keys.emplace(std::pair(entry.Group, std::string(key)), entry.Name);
            EXPECT_TRUE(fresh) << key << " is bound to " << at->second << " and " << entry.Name;
        }
        if (!entry.Button) continue;
        auto [at, fresh] = buttons.emplace(std::pair(entry.Group, int(*entry.Button)), entry.Name);
        EXPECT_TRUE(fresh) << "a button is bound to " << at->second << " and " << entry.Name;
    }
}

TEST(GameActionsTest, TheMenusFindEveryRoleAndEscapeAlwaysPausesAndGoesBack) {
    const Engine::ActionMap map(GAME_ACTIONS);
    for (Engine::UiRole role : {Engine::UiRole::Left, Engine::UiRole::Right, Engine::UiRole::Up,
                                Engine::UiRole::Down, Engine::UiRole::Press})
        EXPECT_TRUE(map.ForRole(role)) << int(role);
    for (Action action : {Action::Pause, Action::Back})
        EXPECT_STREQ(GAME_ACTIONS[size_t(action)].FixedKey, "Escape") << int(action);
    EXPECT_EQ(map.FirstKey(Id(Action::Jump)), Engine::KeyNamed("Space")) << "press Space jumps";
}

}  // namespace
