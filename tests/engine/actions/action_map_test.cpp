/*
 * Checks how ActionMap turns keys, pad buttons and an axis into named actions. A map starts from
 * the defaults in its table, Load lays the stored values over them, and Bind and ResetToDefaults
 * write changes to the store at once. Held and Down then answer from an InputState, and Take uses
 * up a press so that another action on the same button does not see it. The last test does the
 * same through the global Actions, Settings and Input, which it has to put back afterwards.
 */
#include "engine/actions/action_map.h"

#include <gtest/gtest.h>

#include "engine/actions/key_names.h"
#include "engine/util/log.h"
#include "engine/util/temporary_folder.h"

using namespace Engine;

namespace {

// These values are the positions of the entries in TABLE, so the two must keep the same order.
enum { RUN, JUMP, PAUSE, PRESS };

// An entry's name forms its store keys: "jump" is stored as bind_jump_key1, bind_jump_key2 and
// bind_jump_pad. Jump and press share button A on purpose, for the test of Take. Pause has no
// default key, just the fixed Escape that the store cannot remove.
constexpr ActionEntry TABLE[] = {
    {"run", 0, {"Right", "D"}, GamepadButton::DpadRight, AxisDirection{PadAxis::LeftX, 1}},
    {"jump", 0, {"Space", nullptr}, GamepadButton::A},
    {"pause", 0, {nullptr, nullptr}, GamepadButton::Start, {}, "Escape"},
    {"press", 1, {"Enter", nullptr}, GamepadButton::A, {}, nullptr, UiRole::Press},
};

// Dereferences the lookup unchecked, so the name must be one that KeyNamed knows.
Key K(const char* name) { return *KeyNamed(name); }

struct ActionMapTest : ::testing::Test {
    ActionMapTest() : store(folder.Path() / "settings") {}
    // Builds a new map on each call, so it reflects what the store holds at that moment.
    ActionMap Loaded() {
        ActionMap map(TABLE);
        map.Load(store);
        return map;
    }

    // Must stay declared before the store: members are built in this order and the store needs the
    // folder's path. They are destroyed in reverse, so the store goes first.
    TemporaryFolder folder;
    SettingsStore store;
    InputState input;
};

TEST_F(ActionMapTest, KeysButtonsAndTheAxisAnswerAsHeldAndOnlyKeysAndButtonsAsPresses) {
    ActionMap map(TABLE);
    input.Press(K("D"));
    EXPECT_TRUE(map.Held(RUN, input) && map.Down(RUN, input));
    EXPECT_FALSE(map.Held(JUMP, input));
    input = {};
    // Half deflection already counts as held. Run asks for the positive direction, so -0.5 below
    // does not.
    input.PadAxes[static_cast<size_t>(PadAxis::LeftX)] = 0.5f;
    EXPECT_TRUE(map.Held(RUN, input));
    EXPECT_FALSE(map.Down(RUN, input)) << "an axis is never a press";
    input.PadAxes[static_cast<size_t>(PadAxis::LeftX)] = -0.5f;
    EXPECT_FALSE(map.Held(RUN, input)) << "the other way";

    input = {};
    input.PadHeld.set(static_cast<size_t>(GamepadButton::A));
    input.PadDown.set(static_cast<size_t>(GamepadButton::A));
    EXPECT_TRUE(map.Down(JUMP, input) && map.Down(PRESS, input));
    // Take clears the press of button A but not the hold, so jump, bound to the same button, loses
    // its Down and keeps its Held.
    map.Take(PRESS, input);
    EXPECT_FALSE(map.Down(JUMP, input)) << "a menu used the shared button";
    EXPECT_TRUE(map.Held(JUMP, input));
    EXPECT_FALSE(map.Held(-1, input) || map.Down(99, input)) << "no such action";
    EXPECT_EQ(map.ForRole(UiRole::Press), PRESS);
    EXPECT_FALSE(map.ForRole(UiRole::Up));

    // Values that are no key and no button, handed to Bind, answer as nothing held.
    map.Bind(JUMP, {{static_cast<Key>(60000)}, static_cast<GamepadButton>(77)}, store);
    // Sets every button bit, so a button number of 77 that was wrongly folded onto a real one
    // would show as held.
    input.PadDown.set();
    input.PadHeld.set();
    EXPECT_FALSE(map.Down(JUMP, input) || map.Held(JUMP, input));
    map.Take(JUMP, input);
}

TEST_F(ActionMapTest, StoredValuesReadAsBoundAndBadOnesAsTheDefaultWithOneLineEach) {
    struct Case {
        const char* Stored;
        int32_t Value;
        ActionId Action;
        ActionBinding Reads;
        bool Logged;
    };
    // A stored value replaces just its own slot. Zero empties a key slot, as when run loses D and
    // keeps Right, and -1 leaves the action without a pad button. Values that fit no key or
    // button, such as 9999, -3 or a pad value of -2, fall back to that slot's default and log an
    // error.
    const Case cases[] = {
        {"bind_jump_key1", static_cast<int32_t>(K("K")), JUMP, {{K("K")}, GamepadButton::A}, false},
        {"bind_jump_key2",
         static_cast<int32_t>(K("W")),
         JUMP,
         {{K("Space"), K("W")}, GamepadButton::A},
         false},
        {"bind_run_key2", 0, RUN, {{K("Right")}, GamepadButton::DpadRight}, false},
        {"bind_jump_pad", -1, JUMP, {{K("Space")}, std::nullopt}, false},
        {"bind_jump_pad",
         static_cast<int32_t>(GamepadButton::Y),
         JUMP,
         {{K("Space")}, GamepadButton::Y},
         false},
        {"bind_jump_key1", 9999, JUMP, {{K("Space")}, GamepadButton::A}, true},
        {"bind_jump_key1", -3, JUMP, {{K("Space")}, GamepadButton::A}, true},
        {"bind_jump_key1",
         300,
         JUMP,
         {{K("Space")}, GamepadButton::A},
         true},  // a code with no key
        {"bind_jump_pad", 900, JUMP, {{K("Space")}, GamepadButton::A}, true},
        {"bind_jump_pad", -2, JUMP, {{K("Space")}, GamepadButton::A}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Stored) + "=" + std::to_string(c.Value));
        // Without this, a value from an earlier case would leak into the next ones, as W in jump's
        // second slot would.
        store.DeleteAll();
        store.SetInt(c.Stored, c.Value);
        // Has to exist before Loaded runs, since the error is logged while the store is read.
        LogCapture log;
        EXPECT_EQ(Loaded().Binding(c.Action), c.Reads);
        EXPECT_EQ(log.ErrorCount(), c.Logged ? 1 : 0);
        if (c.Logged) {
            EXPECT_TRUE(log.Contains(c.Stored));
        }
    }
}

TEST_F(ActionMapTest, TheFixedKeyPausesWhateverTheStoreSays) {
    store.SetInt("bind_pause_key1", static_cast<int32_t>(K("P")));
    store.SetInt("bind_pause_pad", -1);
    store.SetInt("bind_jump_key1", static_cast<int32_t>(K("Escape")));
    ActionMap map = Loaded();
    input.Press(K("Escape"));
    EXPECT_TRUE(map.Down(PAUSE, input));
    EXPECT_TRUE(map.Down(JUMP, input)) << "a player may bind Escape elsewhere too";
    // The fixed key comes before the stored P, although both pause.
    EXPECT_EQ(map.FirstKey(PAUSE), K("Escape")) << "the key a hint names";
    input = {};
    input.Press(K("P"));
    EXPECT_TRUE(map.Down(PAUSE, input));
}

TEST_F(ActionMapTest, ABindingIsStoredAtOnceAndReadBackByTheNextStart) {
    ActionMap map(TABLE);
    const ActionBinding jump{{K("K"), Key::None}, GamepadButton::X};
    map.Bind(JUMP, jump, store);
    EXPECT_EQ(map.Binding(JUMP), jump);
    // A second store reads the file as the next start will (it never writes: the first holds
    // the file's lock).
    const auto onDisk = [&] {
        SettingsStore next(folder.Path() / "settings");
        ActionMap read(TABLE);
        read.Load(next);
        return read.Binding(JUMP);
    };
    EXPECT_EQ(onDisk(), jump);
    // The reset reaches the store as well as the map, which is why a map loaded afresh sees the
    // defaults.
    map.ResetToDefaults(store);
    EXPECT_EQ(onDisk(), map.Default(JUMP));
}

TEST_F(ActionMapTest, TheRunningMapReadsTheStoreAtItsFirstQuestion) {
    // The global settings get a folder of their own, apart from the fixture's store.
    Settings::Open(folder.Path() / "running");
    Actions::Use(TABLE);
    Settings::SetInt("bind_jump_key1", static_cast<int32_t>(K("K")));  // after Use, before a frame
    Input::State() = {};
    Input::State().Press(K("K"));
    // The binding was stored after Use, so a map that read the store inside Use would still have
    // Space for jump and fail here.
    EXPECT_TRUE(Actions::Down(JUMP));
    Actions::Use({});
    EXPECT_FALSE(Actions::Down(JUMP)) << "no table, no action";
    Input::State() = {};
    Settings::Close();
}

}  // namespace
