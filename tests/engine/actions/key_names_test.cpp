/*
 * Checks the names of keys and pad buttons: a key's name leads back to the same key in any letter
 * case, and values outside the range give an empty name. Pad button names depend on the pad's
 * family where its labels differ, and fall back to the general name elsewhere.
 */
#include "engine/actions/key_names.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(KeyNamesTest, EveryNamedKeyIsFoundByItsNameInAnyCase) {
    int named = 0;
    for (size_t code = 0; code < KEY_COUNT; ++code) {
        const Key key = static_cast<Key>(code);
        const std::string name = KeyName(key);
        if (name.empty()) continue;
        ++named;
        // Also proves the names unique: if two codes shared one, the lookup could return just one
        // of them and the other would fail.
        EXPECT_EQ(KeyNamed(name), key) << name;
        std::string lower = name;
        // The cast to unsigned char matters because std::tolower is undefined for negative values
        // other than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(KeyNamed(lower), key) << lower;
    }
    // Keeps the loop from passing emptily, since codes without a name are skipped.
    EXPECT_GT(named, 200) << "the whole keyboard, not a list of the game's keys";
}

TEST(KeyNamesTest, TheGamesWordsAndTheKeysThatAreNone) {
    EXPECT_EQ(KeyName(*KeyNamed("Enter")), "Enter") << "not SDL's Return";
    EXPECT_EQ(KeyNamed("Return"), KeyNamed("Enter"));
    EXPECT_EQ(KeyName(*KeyNamed("space")), "Space");
    EXPECT_EQ(KeyName(*KeyNamed("left shift")), "Left Shift");
    for (const char* name : {"", "Jump", "Spacebar ", "F99"}) EXPECT_FALSE(KeyNamed(name)) << name;
    EXPECT_EQ(KeyName(Key::None), "");
    EXPECT_EQ(KeyName(static_cast<Key>(KEY_COUNT)), "");
    EXPECT_EQ(KeyName(static_cast<Key>(60000)), "");
    EXPECT_EQ(PadButtonName(GamepadButton::DpadLeft), "D-pad left");
    EXPECT_EQ(PadButtonName(GamepadButton::Count), "");
    // A pad's family names its face buttons and its two small ones; the rest keep their names.
    using F = PadFamily;
    EXPECT_EQ(PadButtonName(GamepadButton::A, F::Shapes), "Cross");
    EXPECT_EQ(PadButtonName(GamepadButton::Y, F::Shapes), "Triangle");
    EXPECT_EQ(PadButtonName(GamepadButton::Start, F::Shapes), "Options");
    // The value stands for the button's place, not its printed letter, hence "B" for A here.
    EXPECT_EQ(PadButtonName(GamepadButton::A, F::Nintendo), "B");
    EXPECT_EQ(PadButtonName(GamepadButton::Back, F::Nintendo), "Minus");
    EXPECT_EQ(PadButtonName(GamepadButton::Guide, F::Shapes), "Guide");
    EXPECT_EQ(PadButtonName(GamepadButton::DpadLeft, F::Nintendo), "D-pad left");
    EXPECT_EQ(PadButtonName(GamepadButton::Count, F::Shapes), "");
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        EXPECT_FALSE(PadButtonName(static_cast<GamepadButton>(b)).empty()) << b;
}

}  // namespace
