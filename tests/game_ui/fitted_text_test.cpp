// The kit's texts at the player's text scale: drawn larger where their box has room, wrapped or
// drawn smaller where it has not, fitted again when the scale or the text changes, and the check
// that finds a text outside its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_fixture.h"
#include "game_ui/fitted_text.h"
#include "game_ui/ui_kit.h"

using namespace Skipmoor;

namespace {

struct FittedTextTest : Engine::Testing::UiTest {
    ~FittedTextTest() override { UiKit::SetTextScale(1.0f); }

    Engine::Text& LabelIn(Engine::Vec2 box, const std::string& text, float fontSize = 24.0f) {
        return UiKit::Label(*canvasObject, "Label" + std::to_string(++labels), text, fontSize,
                            {UiKit::CENTER, {}, box}, UiKit::INK);
    }
    static bool Fits(const Engine::Text& label, Engine::Vec2 box) {
        const Engine::Vec2 size = label.PreferredSize();
        return size.x <= box.x && size.y <= box.y;
    }
    int labels = 0;
};

TEST_F(FittedTextTest, ATextGrowsWhereItsBoxHasRoomAndWrapsOrShrinksWhereItHasNot) {
    struct Case {
        const char* Text;
        Engine::Vec2 Box;
        float Scale;
        float Largest, Smallest;  // the size it is drawn at
        bool Wrapped;
    };
    const Case cases[] = {
        {"Options", {600, 60}, 1.5f, 36, 36, false},                      // room: the full 150 %
        {"Options", {600, 60}, 1.25f, 30, 30, false},                     // room: the full 125 %
        {"Early jump taken on landing", {400, 50}, 1.5f, 35, 24, false},  // one line, smaller
        {"Early jump taken on landing", {400, 100}, 1.5f, 36, 36, true},  // two lines at 150 %
        {"Reset", {60, 30}, 1.0f, 23, 4, false},  // even the designed size is too large
    };
    for (const Case& c : cases) {
        UiKit::SetTextScale(c.Scale);
        Engine::Text& label = LabelIn(c.Box, c.Text);
        Frame();
        EXPECT_TRUE(Fits(label, c.Box)) << c.Text << " in " << c.Box.x << "x" << c.Box.y;
        EXPECT_LE(label.FontSize, c.Largest) << c.Text;
        EXPECT_GE(label.FontSize, c.Smallest) << c.Text;
        EXPECT_EQ(label.GetText().find('\n') != std::string::npos, c.Wrapped) << c.Text;
        EXPECT_EQ(UiKit::TextAsSet(label), c.Text);
    }
}

TEST_F(FittedTextTest, AChangedScaleOrTextIsFittedBeforeTheNextDrawing) {
    const Engine::Vec2 box{300, 50};
    Engine::Text& label = LabelIn(box, "Music volume");
    Frame();
    EXPECT_EQ(label.FontSize, 24.0f);
    UiKit::SetTextScale(1.5f);
    Frame();
    EXPECT_EQ(label.FontSize, 36.0f) << "every label follows the scale at once";
    const std::string longer = "Sound effects volume while the game is paused";
    label.SetText(longer);
    Frame();
    EXPECT_TRUE(Fits(label, box));
    EXPECT_LT(label.FontSize, 24.0f);
    EXPECT_EQ(UiKit::TextAsSet(label), longer);
    UiKit::SetTextScale(1.0f);
    label.Owner().GetComponent<Engine::RectLayout>()->Size = {600, 50};  // a wider window
    Frame();
    EXPECT_EQ(label.GetText(), longer) << "one line again";
    EXPECT_TRUE(Fits(label, {600, 50}));
}

TEST_F(FittedTextTest, TheCheckNamesATextDrawnLargerThanItsBoxAndNoFittedOne) {
    UiKit::SetTextScale(1.5f);
    LabelIn({120, 40}, "A long sentence in a small box");
    Frame();
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(*canvasObject), std::vector<std::string>());
    Engine::SceneObject& plain = AddPanel("Plain", {200, 200}, {120, 40});
    plain.AddComponent<Engine::Text>("A long sentence in a small box").FontSize = 24.0f;
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(*canvasObject),
              std::vector<std::string>{"Plain \"A long sentence in a small box\""});
    plain.SetActive(false);
    EXPECT_EQ(UiKit::TextsOutsideTheirBoxes(*canvasObject), std::vector<std::string>())
        << "a hidden text is not drawn";
}

}  // namespace
