/*
 * Checks that FromJson fills a struct through the list in its Fields method, and that bad input
 * ends in a JsonError whose text names the source and the trouble. Settings holds a list of Goal,
 * so the nested records and their enum are read through field lists too.
 */
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <string>

using Engine::FromJson;
using Engine::JsonError;

namespace {

enum class Kind : int32_t { None = 0, Coin = 5 };

struct Goal {
    Kind Type = Kind::None;
    int32_t Count = 0;
    // A template, so that the caller can pass its own kind of visitor. The string handed over is
    // the key looked for in the text.
    template <class F>
    void Fields(F& f) {
        f("Type", Type);
        f("Count", Count);
    }
};

struct Settings {
    int32_t Style = 0;
    float Speed = 0;
    bool Night = false;
    std::vector<std::string> Captions;
    std::vector<Goal> Goals;
    template <class F>
    void Fields(F& f) {
        f("Style", Style);
        f("Speed", Speed);
        f("Night", Night);
        f("Captions", Captions);
        f("Goals", Goals);
    }
};

TEST(JsonTest, FillsARecordByFieldName) {
    auto s = FromJson<Settings>(
        R"({"Style":3,"Speed":1.5,"Night":true,"Captions":["a","b"],"Goals":[{"Type":5,"Count":2}]})",
        "Levels/LevelSettings1");
    EXPECT_EQ(s.Style, 3);
    EXPECT_FLOAT_EQ(s.Speed, 1.5f);
    EXPECT_TRUE(s.Night);
    EXPECT_EQ(s.Captions, (std::vector<std::string>{"a", "b"}));
    // Stops the test on a wrong size, since Goals[0] below would be out of range in an empty list.
    ASSERT_EQ(s.Goals.size(), 1u);
    EXPECT_EQ(s.Goals[0].Type, Kind::Coin);
    EXPECT_EQ(s.Goals[0].Count, 2);
}

TEST(JsonTest, ErrorsNameTheSourceAndTheField) {
    // Each text goes with a part of the message it must cause. The three large numbers fail at
    // different limits: 1e12 is whole but above the int32_t maximum of 2147483647, 1e300 fits a
    // double but not a float, and 22444e244244 does not even fit a double.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Style":3})", "field 'Speed': missing"},
        {R"({"Style":"3","Speed":1,"Night":true,"Captions":[],"Goals":[]})",
         "field 'Style': expected an integer"},
        {R"({"Style":3,"Speed":1,"Night":true,"Captions":[],"Goals":[{"Type":5}]})",
         "field 'Goals[0].Count': missing"},
        {R"({"Style":3,"Speed":1,"Night":1,"Captions":[],"Goals":[]})",
         "field 'Night': expected true or false"},
        {R"({"Style":1e12,"Speed":1,"Night":true,"Captions":[],"Goals":[]})", "field 'Style'"},
        {R"({"Style":3,"Speed":1e300,"Night":true,"Captions":[],"Goals":[]})", "float range"},
        {R"([1,2])", "the top level: expected an object"},
        {R"({"Style":)", "not valid JSON"},
        {R"({"Style":3,"Speed":22444e244244,"Night":true,"Captions":[],"Goals":[]})",
         "not valid JSON"},
        {std::string(200, '[') + std::string(200, ']'), "nested deeper"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            FromJson<Settings>(text, "Levels/LevelSettings9");
            // Without this a call that returns normally would let the case pass.
            ADD_FAILURE() << "no error for " << text;
        } catch (const JsonError& error) {
            std::string message = error.what();
            // The source and the detail are looked for separately, so the words around them may
            // change without breaking the test.
            EXPECT_NE(message.find("Levels/LevelSettings9: "), std::string::npos) << message;
            EXPECT_NE(message.find(expected), std::string::npos) << message;
        }
    }
}

}  // namespace
