/*
 * Text components are laid out on fixture panels, a frame is run, and the resulting quads and
 * raster counts are compared with what the text should cost and where it should land. Quads hold
 * four vertices each, so the tests step through a draw list in fours. The raster counter is static
 * and keeps growing across tests, which is why only differences from an earlier reading are
 * compared. Size checks go through PreferredSize or TextCache::Measure, which need no frame. The
 * last test follows translated text through a change of language and back.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/lang/lang_fixture.h"
#include "engine/util/log.h"
#include "ui_fixture.h"

using namespace Engine;
using Engine::Testing::UiTest;

TEST_F(UiTest, UnchangedTextIsRasterisedOnceAndEqualStringsShareOnePicture) {
    Text& score = AddPanel("Score", {200, 600}, {300, 60}).AddComponent<Text>("1,500");
    Text& copy = AddPanel("Copy", {200, 500}, {300, 60}).AddComponent<Text>("1,500");
    // Read after both components exist but before the first frame, so the difference counts only
    // what drawing them rasterises.
    uint64_t before = TextCache::RasterCount();
    const DrawList& list = Frame();
    EXPECT_EQ(TextCache::RasterCount(), before + 1);
    ASSERT_EQ(list.QuadCount(), 2u);
    EXPECT_EQ(list.Batches().size(), 1u);  // one picture, one batch

    // Frames with nothing changed, a colour change and re-setting the same text cost nothing.
    Frame();
    score.SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    copy.SetText("1,500");
    // Colour travels as a vertex tint and not in the cached picture, which is why a new colour
    // needs no new raster.
    EXPECT_EQ(Frame().Vertices()[0].Tint, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(TextCache::RasterCount(), before + 1);

    score.SetText("1,600");
    Frame();
    EXPECT_EQ(TextCache::RasterCount(), before + 2);
    // FontSize is a plain field with no setter to announce the change, so the next frame has to
    // notice it. The same words at a new size need a picture of their own.
    score.FontSize = 20;
    Frame();
    EXPECT_EQ(TextCache::RasterCount(), before + 3);
}

TEST_F(UiTest, TextAlignsInItsRectangleWithOutlineAndShadowBehindTheGlyphs) {
    Text& text = AddPanel("Hint", {640, 360}, {600, 200}).AddComponent<Text>("Find the map");
    text.Align = TextAlign::Right;
    text.Vertical = VerticalAlign::Top;
    const DrawList& plain = Frame();
    ASSERT_EQ(plain.QuadCount(), 1u);
    // The panel is 600 by 200 around (640, 360), so its right edge is 640 + 300 = 940 and its top
    // is 360 + 100 = 460, with y growing upwards.
    EXPECT_NEAR(plain.Vertices()[2].Position.x, 940.0f, 1.0f);  // top-right corner
    EXPECT_NEAR(plain.Vertices()[2].Position.y, 460.0f, 1.0f);

    text.OutlineWidth = 2;
    text.ShadowColor = {0, 0, 0, 0.5f};
    const DrawList& dressed = Frame();
    ASSERT_EQ(dressed.QuadCount(), 3u);
    // Quads are drawn in list order, so the shadow comes first, at vertex 0, then the outline at
    // 4, and the glyphs last, at 8, on top of both.
    EXPECT_EQ(dressed.Vertices()[0].Tint, text.ShadowColor);
    EXPECT_EQ(dressed.Vertices()[4].Tint, text.OutlineColor);
    EXPECT_EQ(dressed.Vertices()[8].Tint, text.GetColor());
    // The outline is wider than the glyphs by its width on each side.
    float outlineWidth = dressed.Vertices()[5].Position.x - dressed.Vertices()[4].Position.x;
    float glyphWidth = dressed.Vertices()[9].Position.x - dressed.Vertices()[8].Position.x;
    // An outline of 2 on both sides adds 2 + 2 = 4; the tolerance of 1 allows for rounding to
    // whole pixels.
    EXPECT_NEAR(outlineWidth - glyphWidth, 4.0f, 1.0f);
}

TEST_F(UiTest, LineBreaksMakeTheTextTallerAndEmptyTextDrawsNothing) {
    Text& score = AddPanel("Score", {640, 360}, {600, 200}).AddComponent<Text>("your score 700");
    Vec2 oneLine = score.PreferredSize();
    score.SetText("your score 700\nbest score 1200");
    Vec2 twoLines = score.PreferredSize();
    EXPECT_GT(oneLine.x, 0.0f);
    // Width follows the longest line and not the sum of the lines. The two lines have 14 and 15
    // characters, so 20 percent covers the difference.
    EXPECT_NEAR(twoLines.x, oneLine.x, oneLine.x * 0.2f);
    EXPECT_GT(twoLines.y, oneLine.y * 1.8f);
    const DrawList& list = Frame();
    ASSERT_EQ(list.QuadCount(), 1u);
    // Vertex 0 is the bottom-left corner and vertex 2 the top-right, so their y difference is the
    // height of the quad.
    EXPECT_NEAR(list.Vertices()[2].Position.y - list.Vertices()[0].Position.y, twoLines.y, 3.0f);

    score.SetText("");
    EXPECT_EQ(Frame().QuadCount(), 0u);
}

TEST_F(UiTest, MissingFontIsReportedOnceAndItsTextsAreNotDrawn) {
    LogCapture log;
    Text& text = AddPanel("Title", {640, 360}, {600, 200}).AddComponent<Text>("Skipmoor");
    text.Font = "Fonts/Missing";
    EXPECT_EQ(Frame().QuadCount(), 0u);
    // New words force another attempt with the same missing font, which must not log a second
    // time.
    text.SetText("Skipmoor!");
    Frame();
    EXPECT_EQ(log.Count("Font Fonts/Missing"), 1);
    EXPECT_EQ(text.PreferredSize(), (Vec2{}));
}

TEST_F(UiTest, TextTheFontLacksGlyphsForIsDrawnInTheFallbackFont) {
    // The fallback's ideographs are a whole em wide; the main font's empty boxes are narrower.
    // The languages' own names are in the fallback whatever the catalogues hold.
    const float em = 40.0f;
    for (const char* text : {"日本語", "한국어", "简体中文", "日本語 Level 3"}) {
        const Vec2 fallback = TextCache::Measure(text, Text::MAIN_FONT, 40);
        // The shortest of these strings has three ideographs or syllables, 3 * 40 = 120 wide in
        // the fallback, so a limit of 100 tells them from narrower boxes.
        EXPECT_GT(fallback.x, em * 2.5f) << text;
    }
    EXPECT_NEAR(TextCache::Measure("日本語", Text::MAIN_FONT, 40).x, 3 * em, 2.0f);
    // Latin, Greek and Cyrillic stay in the main font, whose widths are its own.
    EXPECT_NE(TextCache::Measure("Жизни", Text::MAIN_FONT, 40),
              TextCache::Measure("Жизни", TextCache::FALLBACK_FONT, 40));
}

TEST_F(UiTest, TextHoldingAMessageIsWordedAndFittedAgainWhenTheLanguageChanges) {
    Text& play = AddPanel("Play", {640, 360}, {600, 200}).AddComponent<Text>(Tr("Play"));
    Text& fitted = AddPanel("Fitted", {640, 200}, {600, 200}).AddComponent<Text>();
    int fits = 0;
    // The callback receives the translated words and returns what is shown. It stores their byte
    // count as the font size: "5 lives" gives 7, while "5 жизней" gives 14, since each Cyrillic
    // letter takes two bytes in UTF-8.
    fitted.SetText(TrN("{count} life", "{count} lives", 5),
                   [&fits](Text& self, const std::string& words) {
                       ++fits;
                       self.FontSize = static_cast<float>(words.size());
                       return "[" + words + "]";
                   });
    // A plain string equal to a message key must stay as it is when the language changes.
    Text& asWritten = AddPanel("Name", {640, 100}, {600, 200}).AddComponent<Text>("Play");
    Frame();
    EXPECT_EQ(fitted.GetText(), "[5 lives]");
    {
        Testing::RussianFixture russian(SKIPMOOR_LANG_FIXTURE);
        const uint64_t before = TextCache::RasterCount();
        Frame();
        EXPECT_GT(TextCache::RasterCount(), before);
        EXPECT_EQ(play.GetText(), "Играть");
        EXPECT_EQ(fitted.GetText(), "[5 жизней]");
        EXPECT_EQ(fitted.FontSize, static_cast<float>(std::string("5 жизней").size()));
        EXPECT_EQ(asWritten.GetText(), "Play");
    }
    // Checked before the next frame: leaving the scope above ends the Russian fixture, and the
    // text already reads in the first language again.
    EXPECT_EQ(play.GetText(), "Play");
    Frame();
    EXPECT_EQ(fits, 3);  // once when set, once for each language, never for a plain frame
}
