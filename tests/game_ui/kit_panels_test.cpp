// The kit's panels over a real interface service: who holds the keys and the focus, Enter and
// Escape, a list longer than its box, and a toast that times out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/clipboard.h"
#include "engine/ui/ui_fixture.h"
#include "game_core/game_actions.h"
#include "game_ui/choice_panel.h"
#include "game_ui/confirm_panel.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/list_panel.h"
#include "game_ui/text_entry_panel.h"
#include "game_ui/toast.h"
#include "support/key_called.h"

using namespace Skipmoor;
using Engine::Key;

namespace {

// One canvas holds the scene's button, a list, a text field and a question, and each test opens
// what it needs. The list reads its length from items through CountItems, so a test changes the
// vector and calls Show again to see the effect. Every row the list fills is noted in filled as a
// pair of row and item.
struct KitPanelsTest : Engine::Testing::UiTest {
    KitPanelsTest() {
        UseGameActions();
        // A scene's own button under the panels, which the keys must not reach while one is open.
        sceneButton = &UiKit::TextButton(*canvasObject, "SceneButton", "Scene",
                                         {UiKit::BOTTOM_LEFT, {100, 100}, {150, 50}},
                                         [this] { ++sceneClicks; });
        sceneButton->Navigable = true;
        list = &UiKit::MakeListPanel(*canvasObject, "List", "Items",
                                     {UiKit::CENTER, {}, {1100, 640}}, UiKit::ListRows{});
        list->EmptyText = "Nothing yet";
        list->CountItems = [this] { return items.size(); };
        list->FillRow = [this](size_t row, size_t item) { filled.push_back({row, item}); };
        // The rows are given a button each, so that the focus has somewhere to land inside the
        // list.
        for (size_t i = 0; i < list->Rows.size(); ++i)
            UiKit::TextButton(*list->Rows[i], "Row" + std::to_string(i), "Row", {}, [] {});
        entry = &UiKit::MakeTextEntryPanel(*canvasObject, "Entry", {UiKit::CENTER, {}, {760, 260}});
        confirm =
            &UiKit::MakeConfirmPanel(*canvasObject, "Confirm", {UiKit::CENTER, {}, {640, 220}});
        Frame();
    }
    ~KitPanelsTest() override { Engine::Actions::Use({}); }
    // Press and release get a frame each, so two calls with the same key count as two separate
    // presses.
    void Tap(Key key) {
        In().Press(key);
        Frame();
        In().Release(key);
        Frame();
    }
    // Typed characters arrive as text, apart from key presses; Tap with a letter's key therefore
    // writes nothing into a field.
    void Type(const std::string& text) {
        In().Text = text;
        Frame();
    }
    Engine::Button* Focused() { return ui->Navigation().Focused(); }
    Engine::Button* ButtonNamed(const std::string& name) {
        return world.Find(name)->GetComponent<Engine::Button>();
    }
    // Describes each page as the item numbers in its rows, a dot for a hidden row, and then the
    // page line. It asks for one page more than there are, to show what happens past the end. With
    // 12 items in 5 rows, the third page holds items 10 and 11 and reads "1011...", and the fourth
    // entry repeats it.
    std::vector<std::string> Pages(size_t count) {
        items.assign(count, "item");
        list->Show(0);
        std::vector<std::string> shown;
        for (int page = 0; page < list->Pages() + 1; ++page) {
            list->Show(page);
            std::string rows;
            // ItemAt is dereferenced only for a row that is shown, as a hidden one has no item.
            for (size_t row = 0; row < list->Rows.size(); ++row)
                rows += list->Rows[row]->ActiveSelf() ? std::to_string(*list->ItemAt(row)) : ".";
            shown.push_back(rows + " " + list->PageText->GetText());
        }
        return shown;
    }

    Engine::Button* sceneButton;
    int sceneClicks = 0;
    ListPanel* list;
    TextEntryPanel* entry;
    ConfirmPanel* confirm;
    std::vector<std::string> items;
    std::vector<std::pair<size_t, size_t>> filled;
};

TEST_F(KitPanelsTest, AQuestionStartsOnNoAndTheKeysAnswerItNotTheScene) {
    ui->Navigation().SetFocus(sceneButton);
    int yes = 0;
    confirm->Ask("Delete it?", [&] { ++yes; });
    EXPECT_EQ(Focused(), confirm->NoButton.Get());
    EXPECT_FALSE(sceneButton->Navigable) << "the scene's buttons are out of reach";
    // The first Left goes from No to Yes. The second has nothing further to the left in the
    // question, and must not carry the focus out to the scene's button in the bottom left corner.
    Tap(KeyCalled("Left"));
    Tap(KeyCalled("Left"));
    EXPECT_EQ(Focused(), ButtonNamed("ConfirmYes")) << "the arrows stay within the question";
    Tap(KeyCalled("Enter"));
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_EQ(Focused(), sceneButton) << "the focus goes back where it was";
    EXPECT_TRUE(sceneButton->Navigable);
    EXPECT_EQ(sceneClicks, 0);

    // Enter is pressed on No, where each question starts again, although Yes was chosen the time
    // before. The count stays at the 1 from above.
    for (Key answer : {KeyCalled("Enter"), KeyCalled("Escape")}) {
        confirm->Ask("Delete it?", [&] { ++yes; });
        Tap(answer);
        EXPECT_FALSE(confirm->IsOpen());
        EXPECT_EQ(yes, 1) << "No, and Escape, keep what was asked about";
    }
}

TEST_F(KitPanelsTest, AChoiceStartsOnCancelAndEachAnswerCallsItsOwnOnly) {
    ChoicePanel& choice =
        UiKit::MakeChoicePanel(*canvasObject, "Choice", {UiKit::CENTER, {}, {640, 220}});
    std::string chosen;
    // Each answer adds its own word, so the string shows which answers were called, in what order,
    // and whether one was called twice.
    auto ask = [&] {
        choice.Ask("Save the changes?", {"Save", [&] { chosen += "save "; }},
                   {"Discard", [&] { chosen += "discard "; }});
    };
    ask();
    EXPECT_EQ(world.Find("ChoiceFirstCaption")->GetComponent<Engine::Text>()->GetText(), "Save");
    EXPECT_EQ(Focused(), ButtonNamed("ChoiceCancel"));
    Tap(KeyCalled("Enter"));
    EXPECT_FALSE(choice.IsOpen());
    ask();
    Tap(KeyCalled("Escape"));
    EXPECT_FALSE(choice.IsOpen());
    EXPECT_EQ(chosen, "") << "Cancel, and Escape, answer nothing";
    // From Cancel, one Left reaches Discard and two reach Save, hence "discard save " at the end.
    ask();
    Tap(KeyCalled("Left"));
    Tap(KeyCalled("Enter"));
    ask();
    Tap(KeyCalled("Left"));
    Tap(KeyCalled("Left"));
    Tap(KeyCalled("Enter"));
    EXPECT_EQ(chosen, "discard save ");
    EXPECT_FALSE(choice.IsOpen());
    EXPECT_EQ(sceneClicks, 0);

    // A long question is put in lines within its box, in either kind of question.
    const std::string longQuestion =
        "The level has changes not saved. Save them before opening the level called \"A much "
        "longer name\"?";
    choice.Ask(longQuestion, {"Save", [] {}}, {"Discard", [] {}});
    confirm->Ask(longQuestion, [] {});
    // The casts give both panels one pointer type, without which the braced list would not
    // compile. Each text is measured against its own panel's box.
    for (const QuestionPanel* panel :
         {static_cast<QuestionPanel*>(&choice), static_cast<QuestionPanel*>(confirm)}) {
        const Engine::Vec2 size = panel->Question->PreferredSize();
        EXPECT_LE(size.x, panel->QuestionBox.x);
        EXPECT_LE(size.y, panel->QuestionBox.y);
    }
}

// Escape closes only the panel on top, whichever panel's frame hook runs first.
TEST_F(KitPanelsTest, EscapeClosesTheTopPanelOnlyAndTheListBelowKeepsItsFocus) {
    items = {"a", "b"};
    list->Show(0);
    EXPECT_EQ(Focused(), ButtonNamed("Row0"));
    Tap(KeyCalled("Down"));
    Engine::Button* onList = Focused();
    // Without this the later check would prove little: a focus put back on Row0 could just as well
    // be the list opening afresh.
    ASSERT_NE(onList, ButtonNamed("Row0"));
    confirm->Ask("Delete it?", [] {});
    EXPECT_FALSE(onList->Navigable);
    EXPECT_EQ(ModalPanel::Top(), confirm);
    Tap(KeyCalled("Escape"));
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_TRUE(list->IsOpen());
    EXPECT_EQ(Focused(), onList);
    // The field and the list both answer to Escape. One press may close only the field, and it
    // takes a second to close the list.
    entry->Ask("Name", "", 10, [](const std::string&) {});
    Tap(KeyCalled("Escape"));
    EXPECT_TRUE(list->IsOpen()) << "the text field took the press";
    Tap(KeyCalled("Escape"));
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(ModalPanel::Top(), nullptr);

    // Below now a panel whose frame hook runs after the top one's.
    ConfirmPanel& later = UiKit::MakeConfirmPanel(*canvasObject, "Later", {});
    // Made after the other question but asked before it, so it lies below. The panel on top must
    // go by the order of opening, not of creation.
    later.Ask("First?", [] {});
    confirm->Ask("Second?", [] {});
    Tap(KeyCalled("Escape"));
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_TRUE(later.IsOpen());
}

TEST_F(KitPanelsTest, AQuestionOverAListClosesWithTheList) {
    items = {"a"};
    list->Show(0);
    confirm->Ask("Delete it?", [] {});
    entry->Ask("Name", "", 10, [](const std::string&) {});
    // Only the list is closed by hand; the question and the text field opened over it have to go
    // with it, or they would be left asking about something no longer shown.
    list->Close();
    EXPECT_FALSE(confirm->IsOpen());
    EXPECT_FALSE(entry->IsOpen());
    EXPECT_EQ(ModalPanel::Top(), nullptr);
    EXPECT_EQ(Focused(), nullptr) << "the focus is given back as it was before the list";
}

// The panel on top is one still there, shown, and in the world that runs.
TEST_F(KitPanelsTest, APanelGoneHiddenOrInAnotherWorldIsNotOnTop) {
    items = {"a"};
    list->Show(0);
    ConfirmPanel& doomed = UiKit::MakeConfirmPanel(*canvasObject, "Doomed", {});
    doomed.Ask("Gone?", [] {});
    ASSERT_EQ(ModalPanel::Top(), &doomed);
    world.Destroy(doomed.Owner());
    Frame();
    EXPECT_EQ(ModalPanel::Top(), list) << "a panel destroyed while open";
    // The list is not closed here, only hidden with its canvas. It stops counting as the top panel
    // while hidden and counts again once the canvas is back.
    canvasObject->SetActive(false);
    EXPECT_EQ(ModalPanel::Top(), nullptr) << "a panel whose canvas is hidden";
    canvasObject->SetActive(true);
    {
        Engine::World other;
        // Makes the other world the current one until the braces end. The list is still open in
        // the fixture's world, and is found on top again after the scope has gone.
        Engine::World::CurrentScope scope(other);
        EXPECT_EQ(ModalPanel::Top(), nullptr) << "a panel of another world";
    }
    EXPECT_EQ(ModalPanel::Top(), list);
}

TEST_F(KitPanelsTest, TheTextFieldTakesWholeCharactersUpToItsSizeAndEnterAccepts) {
    std::vector<std::string> accepted;
    // The size counts bytes, not characters. The text has 4 bytes, as its last character takes
    // two, and cutting at 3 would split that character, so only "ab" is kept.
    entry->Ask("Name", "ab\xc3\xa9", 3, [&](const std::string& text) { accepted.push_back(text); });
    EXPECT_EQ(entry->Typed(), "ab") << "cut before half a character";
    EXPECT_TRUE(Engine::Input::TextInputActive());
    EXPECT_EQ(Focused(), nullptr) << "no button takes Enter from the field";
    // Two bytes are in the field and two more would make 4, over the limit of 3, even though one
    // byte is free.
    Type("\xc3\xa9");
    EXPECT_EQ(entry->Typed(), "ab") << "a character that does not fit whole is left out";
    Tap(KeyCalled("Backspace"));
    // After Backspace one byte is left. The tab is dropped, the two-byte character fills the field
    // to exactly 3, and the x finds no room.
    Type("\t\xc3\xa9x");
    EXPECT_EQ(entry->Typed(), "a\xc3\xa9") << "control characters are left out";
    EXPECT_EQ(entry->Value->GetText(), "a\xc3\xa9|") << "the cursor's bar at the end";
    Tap(KeyCalled("Backspace"));
    EXPECT_EQ(entry->Typed(), "a") << "Backspace removes the whole character";
    Tap(KeyCalled("Enter"));
    EXPECT_EQ(accepted, std::vector<std::string>{"a"});
    EXPECT_FALSE(Engine::Input::TextInputActive());

    entry->Ask("Name", "kept", 10, [&](const std::string& text) { accepted.push_back(text); });
    Type("x");
    Tap(KeyCalled("Escape"));
    EXPECT_FALSE(entry->IsOpen());
    // Still the one text accepted above: neither the text offered at the start nor the typed x was
    // handed over.
    EXPECT_EQ(accepted.size(), 1u) << "Escape cancels";
    EXPECT_FALSE(Engine::Input::TextInputActive());
}

TEST_F(KitPanelsTest, TheTextFieldsCursorMovesByCharactersErasesOnBothSidesAndPastes) {
    std::string accepted;
    entry->Ask("Name", "h\xc3\xa9llo", 12, [&](const std::string& text) { accepted = text; });
    Tap(KeyCalled("Home"));
    // At the start of the text Delete takes the character after the cursor, the h. Backspace
    // further down takes the one before it, so the two keys are told apart by what is left.
    Tap(KeyCalled("Delete"));
    EXPECT_EQ(entry->Typed(), "\xc3\xa9llo");
    Tap(KeyCalled("Right"));
    Type("x");
    EXPECT_EQ(entry->Typed(), "\xc3\xa9xllo") << "Right steps over a whole character";
    Tap(KeyCalled("End"));
    // Puts the cursor between the second l and the o, so Backspace takes that l and the bar is
    // drawn before the o.
    Tap(KeyCalled("Left"));
    Tap(KeyCalled("Backspace"));
    EXPECT_EQ(entry->Typed(), "\xc3\xa9xlo");
    EXPECT_EQ(entry->Value->GetText(), "\xc3\xa9xl|o");
    // Ctrl+V pastes at the cursor, control characters left out, up to the field's size.
    Engine::Clipboard::SetText("AB\nCDEFGH");
    // Held down across the whole tap of V, since the paste needs both keys at once.
    In().Press(KeyCalled("Left Ctrl"));
    Tap(KeyCalled("V"));
    In().Release(KeyCalled("Left Ctrl"));
    Tap(KeyCalled("V"));
    EXPECT_EQ(entry->Typed(), "\xc3\xa9xlABCDEFGo") << "V alone pastes nothing";
    // The field has 11 characters, so 20 presses run well past the start, and the cursor must stop
    // there.
    for (int i = 0; i < 20; ++i) Tap(KeyCalled("Left"));
    Tap(KeyCalled("Backspace"));
    Tap(KeyCalled("End"));
    Tap(KeyCalled("Delete"));
    EXPECT_EQ(entry->Typed(), "\xc3\xa9xlABCDEFGo") << "nothing to erase beyond either end";
    Tap(KeyCalled("Enter"));
    EXPECT_EQ(accepted, "\xc3\xa9xlABCDEFGo");

    // A sign's longest caption goes on in lines within the field.
    std::string longest;
    while (longest.size() + 6 <= 200) longest += "words ";
    // The loop stops at 33 times 6, or 198 bytes, just under the limit, so nothing is cut and the
    // full length has to fit the box.
    entry->Ask("Caption", longest, 200, [](const std::string&) {});
    const Engine::Vec2 size = entry->Value->PreferredSize();
    EXPECT_LE(size.x, entry->ValueBox().x);
    EXPECT_LE(size.y, entry->ValueBox().y);
}

TEST_F(KitPanelsTest, AListLongerThanItsBoxShowsItAPageAtATime) {
    EXPECT_EQ(Pages(12), (std::vector<std::string>{"01234 Page 1 of 3", "56789 Page 2 of 3",
                                                   "1011... Page 3 of 3", "1011... Page 3 of 3"}))
        << "past the last page shows the last";
    EXPECT_EQ(list->ItemAt(2), std::nullopt);
    EXPECT_EQ(Pages(5), (std::vector<std::string>{"01234 Page 1 of 1", "01234 Page 1 of 1"}));
    // An empty list still has one page, with all rows hidden and EmptyText in place of the page
    // count.
    EXPECT_EQ(Pages(0), (std::vector<std::string>{"..... Nothing yet", "..... Nothing yet"}));

    items.assign(7, "item");
    list->Show(0);
    // Drops what the first page filled, so only the fills caused by the button remain.
    filled.clear();
    world.Find("ListNext")->GetComponent<Engine::Button>()->OnClick();
    EXPECT_EQ(list->Page(), 1);
    // Of 7 items the second page has two left, 5 and 6. The three rows without an item are not
    // filled at all.
    EXPECT_EQ(filled, (std::vector<std::pair<size_t, size_t>>{{0, 5}, {1, 6}}));
    items.resize(3);
    // Three items make a single page, so page 1 is gone and the request falls back to page 0.
    list->Show(list->Page());
    EXPECT_EQ(list->Page(), 0) << "a list that shrank shows what is left";
}

// The focus on a row that the next page hides moves to the first button there is.
TEST_F(KitPanelsTest, TheFocusLeavesARowThatThePageHides) {
    items.assign(7, "item");
    list->Show(0);
    // The second page has only two of the seven items, so Row4 is hidden there together with the
    // button that holds the focus.
    ui->Navigation().SetFocus(ButtonNamed("Row4"));
    list->Show(1);
    Frame();
    EXPECT_EQ(Focused(), ButtonNamed("Row0"));
}

TEST_F(KitPanelsTest, AToastShowsForItsTimeAndANewTextStartsItAgain) {
    Toast& toast = canvasObject->AddComponent<Toast>();
    toast.Message = &UiKit::Label(*canvasObject, "Line", "", 20, {UiKit::TOP, {}, {600, 30}});
    toast.Seconds = 1.0f;
    Frame();
    EXPECT_EQ(toast.Shown(), "");
    toast.Show("Saved");
    for (int i = 0; i < 40; ++i) Frame();
    // The toast's second is longer than 40 frames and shorter than 70. After the next loop 80
    // frames have passed since the first text but 40 since this one, so it is still up only if the
    // time was started again; 30 frames more end it.
    toast.Show("Saved again");
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(toast.Shown(), "Saved again");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(toast.Shown(), "");
    EXPECT_FALSE(toast.Message->Owner().ActiveSelf());
}

TEST_F(KitPanelsTest, AWrappedTextFitsItsBoxAndKeepsEveryWord) {
    const Engine::Vec2 box{740, 110};
    const std::string longest(200, 'x');
    // Grows to 18 times 11, or 198 characters, and ends in a space, which the comparison below
    // expects to find kept.
    std::string sentence;
    while (sentence.size() < 190) sentence += "jump again ";
    struct Case {
        std::string Text;
        float LargestSize;  // the size it is drawn at, at most
        float SmallestSize;
    };
    const Case cases[] = {
        {"Hello there.", 32, 32},
        {"Jump, then jump again in the air to clear the spikes over there.", 32, 32},
        {sentence, 30, 18},
        {longest, 20, 4},  // one word wider than the box is drawn smaller
    };
    Engine::Text& label = UiKit::Label(*canvasObject, "Caption", "", 32, {UiKit::CENTER, {}, box});
    for (const Case& c : cases) {
        UiKit::SetWrappedText(label, c.Text, 32, box);
        const Engine::Vec2 size = label.PreferredSize();
        EXPECT_LE(size.x, box.x) << c.Text;
        EXPECT_LE(size.y, box.y) << c.Text;
        EXPECT_LE(label.FontSize, c.LargestSize) << c.Text;
        EXPECT_GE(label.FontSize, c.SmallestSize) << c.Text;
        // A line break takes the place of a space, so turning breaks back into spaces must give
        // the text as it was set. A break put inside the one long word would show up here as a
        // space too many.
        std::string words = label.GetText();
        std::replace(words.begin(), words.end(), '\n', ' ');
        EXPECT_EQ(words, c.Text);
    }
}

}  // namespace
