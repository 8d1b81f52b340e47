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
using Engine::ActionSpec;

namespace {

TEST(GameActionsTest, EveryDefaultKeyHasANameAndEveryActionAStoredNameOfItsOwn) {
    std::set<std::string> names;
    for (const ActionSpec& spec : GAME_ACTIONS) {
        EXPECT_TRUE(names.insert(spec.Name).second) << spec.Name << " twice";
        for (const char* key : spec.Keys)
            EXPECT_TRUE(!key || Engine::KeyNamed(key)) << spec.Name << ": " << key;
        EXPECT_TRUE(!spec.FixedKey || Engine::KeyNamed(spec.FixedKey)) << spec.Name;
    }
}

TEST(GameActionsTest, NoTwoActionsOfAGroupShareAKeyOrAButton) {
    std::map<std::pair<int, std::string>, std::string> keys;
    std::map<std::pair<int, int>, std::string> buttons;
    for (const ActionSpec& spec : GAME_ACTIONS) {
        for (const char* key : spec.Keys) {
            if (!key) continue;
            auto [at, fresh] = keys.emplace(std::pair(spec.Group, std::string(key)), spec.Name);
            EXPECT_TRUE(fresh) << key << " is bound to " << at->second << " and " << spec.Name;
        }
        if (!spec.Button) continue;
        auto [at, fresh] = buttons.emplace(std::pair(spec.Group, int(*spec.Button)), spec.Name);
        EXPECT_TRUE(fresh) << "a button is bound to " << at->second << " and " << spec.Name;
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
