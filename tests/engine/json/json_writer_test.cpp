/*
 * Checks the text JsonWriter produces, both through ToJson, which walks a struct's Fields list,
 * and through direct calls that build a document piece by piece. The record tests pass the text on
 * to FromJson, so one field list has to serve both directions. The others pin down escaping,
 * number formats and line layout to the exact character.
 */
#include "engine/json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/json/json.h"

using Engine::FromJson;
using Engine::JsonWriter;
using Engine::ToJson;

namespace {

struct Place {
    std::string Kind;
    float X = 0;
    template <class F>
    void Fields(F& f) {
        f("kind", Kind);
        f("x", X, Engine::JsonDecimals(3));
    }
};

// The shapes a stored record takes: a derived field first, numbers of set decimals, a wide
// integer, a list of records, an older field that may be missing and fields known together.
struct Report {
    bool Done = false;
    float Seconds = 0;
    int64_t Segments = 0;
    std::vector<Place> Places;
    std::vector<float> Route;
    std::string Note;
    float EndY = 0;
    int32_t EndRow = 0;
    bool EndKnown = true;
    template <class F>
    void Fields(F& f) {
        // Goes into the text but is not needed when reading: a text without a verdict is read
        // further down without an error.
        f.WriteOnly("verdict", Done ? "done" : "not done");
        f("done", Done);
        f("seconds", Seconds, Engine::JsonDecimals(2));
        f("segments", Segments);
        // With no flag given, a missing list is accepted on reading and nothing records that it
        // was missing.
        f.Optional("places", Places);
        f("route", Route, Engine::JsonDecimals(1));
        f("note", Note);
        // Both fields share EndKnown. When it is false neither is written, and when either is
        // missing from the text it reads back as false.
        f.Optional("end_y", EndY, EndKnown);
        f.Optional("end_row", EndRow, EndKnown);
    }
};

TEST(JsonWriterTest, WritesARecordFromItsFieldListAndReadsItBack) {
    // The values follow the order in which the members are declared, so a new member in the middle
    // of Report shifts them.
    Report report{true,  12.345f, 5'000'000'000, {{"Finish", 7.68f}}, {1.25f, -0.04f}, "a\nb",
                  -1.5f, 3,       true};
    const std::string text = ToJson(report);
    // The decimals show the rounding. The float nearest 12.345 lies slightly above it and gives
    // 12.35, while 1.25 is exact in binary and its tie goes to the even digit, 1.2. A small
    // negative number keeps its sign as -0.0, and 7.68 is padded to 7.680.
    EXPECT_EQ(text,
              R"({"verdict":"done","done":true,"seconds":12.35,"segments":5000000000,)"
              R"("places":[{"kind":"Finish","x":7.680}],"route":[1.2,-0.0],"note":"a\u000ab",)"
              R"("end_y":-1.5,"end_row":3})");
    const Report back = FromJson<Report>(text, "report");
    EXPECT_EQ(back.Segments, 5'000'000'000);
    ASSERT_EQ(back.Places.size(), 1u);
    EXPECT_EQ(back.Places[0].Kind, "Finish");
    EXPECT_EQ(back.Note, "a\nb");
    EXPECT_TRUE(back.EndKnown);
    EXPECT_EQ(back.EndRow, 3);
}

TEST(JsonWriterTest, FieldsNotKnownStayOutAndReadBackAsNotKnown) {
    Report report;
    report.EndKnown = false;
    const std::string text = ToJson(report);
    // The common start of both keys, so one search shows that neither was written.
    EXPECT_EQ(text.find("end_"), std::string::npos) << text;
    EXPECT_FALSE(FromJson<Report>(text, "report").EndKnown);
    // One of the two missing is enough to make them unknown.
    EXPECT_FALSE(FromJson<Report>(R"({"done":false,"seconds":0,"segments":0,"route":[],)"
                                  R"("note":"","end_y":1})",
                                  "report")
                     .EndKnown);
}

TEST(JsonWriterTest, StringsAreEscapedAndAlwaysReadBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"\"quoted\" \\ back", R"("\"quoted\" \\ back")"},
        {std::string("nul\0tab\t\x1f", 9), R"("nul\u0000tab\u0009\u001f")"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        // A lone continuation byte, a cut sequence, an overlong slash, a surrogate, past U+10FFFF.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"cut\xE2\x82", "\"cut\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& [text, expected] : cases) {
        Place place{text, 0};
        const std::string json = ToJson(place);
        EXPECT_EQ(json, R"({"kind":)" + expected + R"(,"x":0.000})") << text;
        // Only the absence of an error is checked, because a replaced byte cannot come back as it
        // was.
        EXPECT_NO_THROW(FromJson<Place>(json, "place")) << json;
    }
}

TEST(JsonWriterTest, NumbersFollowTheirFormat) {
    const double inf = std::numeric_limits<double>::infinity();
    // Text is null where only the length is checked: 1e300 with two decimals has 301 digits before
    // the point, then the point and 2 more, 304 in all. JSON has no form for NaN or infinity, so
    // both become null. JSON_FLOAT gives up to nine significant digits, enough to tell any two
    // floats apart.
    const struct {
        double Value;
        Engine::JsonNumberFormat Format;
        const char* Text;
    } cases[] = {
        {1.28f, Engine::JSON_FLOAT, "1.27999997"},    {1.0, Engine::JSON_FLOAT, "1"},
        {0.05, Engine::JsonSignificant(6), "0.05"},   {2.0 / 3.0, Engine::JsonDecimals(3), "0.667"},
        {-0.0004, Engine::JsonDecimals(3), "-0.000"}, {1e300, Engine::JsonDecimals(2), nullptr},
        {std::nan(""), Engine::JSON_FLOAT, "null"},   {-inf, Engine::JsonDecimals(2), "null"},
    };
    for (const auto& c : cases) {
        JsonWriter json;
        json.Number(c.Value, c.Format);
        if (c.Text) {
            EXPECT_EQ(json.Text(), c.Text) << c.Value;
        } else {
            EXPECT_EQ(json.Text().size(), 304u) << json.Text();
        }
    }
}

TEST(JsonWriterTest, LayoutsOfOneLineAndOfLines) {
    // By default a new line starts only where LineBreak is called. The comma due before the next
    // element goes ahead of the break, and the first element gets a break without a comma.
    JsonWriter line;
    line.BeginObject().Field("level", 7).Key("pieces").BeginArray();
    for (int i = 0; i < 2; ++i) line.LineBreak().BeginObject().Field("id", i).EndObject();
    line.EndArray().LineBreak().Key("empty").BeginArray().EndArray().EndObject();
    EXPECT_EQ(line.Text(), "{\"level\":7,\"pieces\":[\n{\"id\":0},\n{\"id\":1}],\n\"empty\":[]}");

    // With these settings the outer object and its lists put each entry on its own line, 4 spaces
    // deeper per level. The object inside Goals, one level further in, stays on a single line with
    // inner spaces, and an empty list stays closed as [].
    JsonWriter lines({"\r\n", 4, 2});
    lines.BeginObject().Field("Style", 1).Key("Captions").BeginArray().String("a").String("b");
    lines.EndArray().Key("Goals").BeginArray().BeginObject().Field("Type", 200).Field("Count", 1);
    lines.EndObject().EndArray().Key("None").BeginArray().EndArray().EndObject();
    EXPECT_EQ(lines.Text(),
              "{\r\n    \"Style\": 1,\r\n    \"Captions\": [\r\n        \"a\",\r\n        \"b\"\r\n"
              "    ],\r\n    \"Goals\": [\r\n        { \"Type\": 200, \"Count\": 1 }\r\n    ],\r\n"
              "    \"None\": []\r\n}");
}

}  // namespace
