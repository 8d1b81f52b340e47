/*
 * Drives the title and the level select headless, by clicks, keys and typed text, and checks what
 * they show, store and start. A test usually opens the title, which fills in first-run values,
 * then stores a progress or page and opens the level select, which reads them. A restart stands
 * for closing the game and starting it again: what was stored has to come back. Progress is the
 * number of the highest open level, pages count from 0 and hold 15 slots, and the level chosen is
 * read back from the session.
 */
#include <gtest/gtest.h>

#include "engine/graphics/render_service.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"
#include "flow/level_select_scene.h"
#include "flow/session.h"
#include "flow/title_scene.h"
#include "game_audio/audio_player.h"
#include "game_core/stored_keys.h"
#include "game_ui/notice_panel.h"
#include "game_ui/text_entry_panel.h"
#include "support/game_harness.h"
#include "support/key_called.h"

using namespace Skipmoor;
using Engine::Settings;

namespace {

// The test framework builds a new fixture for each test, so each starts with a harness of its own.
struct MenusTest : ::testing::Test {
    // The slots of the page, in display order: their numbers and whether they are unlocked.
    std::vector<std::pair<std::string, bool>> Page() {
        std::vector<std::pair<std::string, bool>> page;
        for (int i = 1; i <= LevelSelectScene::SLOTS_PER_PAGE; ++i) {
            const LevelSlot& slot = Slot(i);
            const LevelSlot::State state = slot.Shown();
            // Finished levels count as unlocked too, since they can be played again. Any other
            // state gives false, also that of a slot past the last level, whose text is empty.
            page.emplace_back(slot.Label->GetText(), state == LevelSlot::State::Open ||
                                                         state == LevelSlot::State::Finished);
        }
        return page;
    }
    // The number is the slot's place on the page, from 1 to 15, not its level: on the second page
    // slot 3 holds level 18. The level select must be open, as the slot found is dereferenced
    // without a check.
    LevelSlot& Slot(int number) {
        return *game.Find("Slot" + std::to_string(number))->GetComponent<LevelSlot>();
    }
    // Counts the page now shown, not all levels: with progress 16 it gives 15 on the first page
    // and 1 on the second.
    int UnlockedCount() {
        int count = 0;
        for (const auto& slot : Page()) count += slot.second;
        return count;
    }
    GameHarness game;
};

TEST_F(MenusTest, FirstRunUnlocksLevelOneOnly) {
    game.Open("Title");
    game.Click("ActiveZone");
    game.Frames(2);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelSelect");
    auto page = Page();
    EXPECT_EQ(page.front(), std::make_pair(std::string("1"), true));
    EXPECT_EQ(page.back(), std::make_pair(std::string("15"), false));
    EXPECT_EQ(UnlockedCount(), 1);
    EXPECT_EQ(Slot(2).Label->GetColor(), LevelSlot::LOCKED_LABEL);
}

TEST_F(MenusTest, FinishedLevelsAreMarkedAndNumbersReadAsOpenAfterPagingBack) {
    game.Open("Title");
    // Stored before the level select opens, because the slots take their states from it then.
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 4);  // levels 1 to 3 won
    game.Open("LevelSelect");
    using State = LevelSlot::State;
    for (const auto& [number, state] :
         {std::pair{1, State::Finished}, std::pair{3, State::Finished}, std::pair{4, State::Open},
          std::pair{5, State::Locked}}) {
        EXPECT_EQ(Slot(number).Shown(), state) << "level " << number;
        // The mark is looked up on every slot and is there on locked ones as well; what tells them
        // apart is whether it is active.
        EXPECT_EQ(Slot(number).FinishedMark->ActiveInHierarchy(), state == State::Finished)
            << "level " << number;
    }
    // A page of locked slots and back: the open numbers are not left grey.
    game.Click("NextPage");
    game.Click("PreviousPage");
    EXPECT_EQ(Slot(4).Label->GetColor(), Slot(4).OpenLabel);
    EXPECT_EQ(Slot(5).Label->GetColor(), LevelSlot::LOCKED_LABEL);
}

// Each wrong entry must keep the panel open, say why in its title and leave the typed text as it
// was. The right one must start the level.
TEST_F(MenusTest, GoToLevelPlaysAnOpenLevelAndSaysWhatIsWrongWithAnyOtherNumber) {
    game.Open("Title");
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 40);
    game.Open("LevelSelect");
    const TextEntryPanel& entry = *game.World().FindObjectOfType<LevelSelectScene>()->LevelEntry;
    // Types as a player does: opens the panel, gives it a frame to appear, hands over the text for
    // one frame, then confirms. Without the first frame the text could arrive before there is a
    // field to take it.
    auto typeIn = [&](const std::string& typed) {
        game.Click("GoToLevelButton");
        game.Frames(1);
        Engine::Input::State().Text = typed;
        game.Frames(1);
        game.Tap(KeyCalled("Enter"));
    };
    struct Case {
        const char* Typed;
        const char* Said;
    };
    // One case for each way to be wrong: blanks alone count as nothing typed, a letter or a minus
    // sign is not a digit, 0 lies below the first level, 9999999999 does not fit a 32-bit number
    // and must still be quoted whole, and 41 is one past the progress of 40.
    for (const Case& c :
         {Case{"  ", "Type the number of a level."},
          Case{"12a", "\"12a\" is no level number: type digits only."},
          Case{"-3", "\"-3\" is no level number: type digits only."},
          Case{"0", "There is no level 0; the last is 2147483647."},
          Case{"9999999999", "There is no level 9999999999; the last is 2147483647."},
          Case{"41", "Level 41 is locked: levels 1 to 40 are open."}}) {
        typeIn(c.Typed);
        EXPECT_TRUE(entry.IsOpen()) << c.Typed;
        EXPECT_EQ(game.TextOf("LevelEntryTitle"), c.Said);
        EXPECT_EQ(entry.Typed(), c.Typed) << "the number stays to be mended";
        // Escape closes the panel alone. Had the panel gone already, the same key would leave for
        // the title, and the check below would fail.
        game.Tap(KeyCalled("Escape"));
        EXPECT_EQ(game.World().ActiveSceneName(), "LevelSelect");
    }
    // Blanks around a number are dropped, unlike a letter within it.
    typeIn(" 37 ");
    game.Frames(1);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelHandler");
    EXPECT_EQ(Session::Instance().GetLevelId(), 37);
    // Level 37 is on page (37 - 1) / 15 = 2, which shows 31 to 45.
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PAGE), 2) << "back, the level's page shows";
}

TEST_F(MenusTest, ProgressSixteenUnlocksTheFirstSlotOfPageTwo) {
    game.Open("Title");
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 16);
    game.Open("LevelSelect");
    // Progress 16 opens all 15 slots here; the sixteenth level is the first slot of the next page.
    EXPECT_EQ(UnlockedCount(), 15);
    game.Click("NextPage");
    auto page = Page();
    EXPECT_EQ(page.front(), std::make_pair(std::string("16"), true));
    EXPECT_EQ(page[1], std::make_pair(std::string("17"), false));
    EXPECT_EQ(page.back().first, "30");
    EXPECT_EQ(UnlockedCount(), 1);
}

// Progress won with --level before the title ever ran has no first-run mark beside it; the next
// start fills in the absent keys and keeps it.
TEST_F(MenusTest, FirstRunValuesKeepProgressStoredBeforeTheTitleEverRan) {
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 8);
    game.Restart();
    game.Open("Title");
    game.Open("LevelSelect");
    // The eight are still open, so the title did not put its first-run progress over the stored
    // one, though it did set the mark and the best score checked below.
    EXPECT_EQ(UnlockedCount(), 8);
    EXPECT_EQ(Settings::GetInt(StoredKeys::SETTINGS_STATE), 1);
    EXPECT_TRUE(Settings::HasKey(StoredKeys::BEST_SCORE));
}

// A file that checks out but holds a negative page and progress: the level select shows page 0
// with level 1 unlocked, and says what it read.
TEST_F(MenusTest, OutOfRangeStoredValuesReadAsTheNearestValidOnes) {
    game.Open("Title");
    Settings::SetInt(StoredKeys::CURRENT_PAGE, -3);
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, -7);
    // The restart makes the game read the values as stored, which is where they are brought into
    // range.
    game.Restart();
    // The capture starts before either scene opens, so the messages are caught whichever of them
    // reads the values.
    Engine::LogCapture log;
    game.Open("Title");
    game.Open("LevelSelect");
    EXPECT_EQ(Page().front(), std::make_pair(std::string("1"), true));
    EXPECT_EQ(UnlockedCount(), 1);
    EXPECT_TRUE(log.Contains("Stored current_page -3 is out of range; read as 0"));
    EXPECT_TRUE(log.Contains("Stored current_progress -7 is out of range; read as 1"));
}

// A second game on the same data folder: the notice over the menus says that nothing is saved.
TEST_F(MenusTest, ASecondGameOnTheDataFolderIsToldThatNothingIsSaved) {
    game.Open("Title");
    // The order matters: the path is taken while the store is open, the store is closed to let go
    // of the file, and the other store takes it before the game opens it again. That makes the
    // game the second one. The first store lives to the end of the test and keeps its hold until
    // then.
    const std::filesystem::path path = Settings::Store().Path();
    Settings::Close();
    Engine::SettingsStore firstGame(path);
    Settings::Open(path);
    game.Open("LevelSelect");
    const auto* notices = game.World().FindObjectOfType<NoticePanel>();
    ASSERT_NE(notices, nullptr);
    EXPECT_EQ(notices->Shown(), NoticePanel::READ_ONLY_TEXT);
    // It is drawn over the page while it shows, and then goes.
    const auto& drawn = game.World().GetService<Engine::RenderService>()->LastDrawList();
    const size_t withNotice = drawn.QuadCount();
    // Half a second more than the notice shows, so that the check does not fall on the very frame
    // it goes.
    game.Seconds(NoticePanel::SHOW_SECONDS + 0.5);
    EXPECT_EQ(notices->Shown(), "");
    EXPECT_LT(drawn.QuadCount(), withNotice);
    // The notice takes no clicks: the slot under it still plays its level.
    game.Click("Slot1");
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelHandler");
}

TEST_F(MenusTest, AllUnlockedModeUnlocksEverySlotOfEveryPage) {
    game.Open("LevelSelect");
    auto* scene = game.World().FindObjectOfType<LevelSelectScene>();
    scene->IsAllLevelsUnlocked = true;
    for (int page = 0; page < 3; ++page) {
        // The scene filled its slots when it opened, before the flag was set, so they are filled
        // again for the flag to count.
        scene->InitLevelSlots();
        EXPECT_EQ(UnlockedCount(), 15) << "page " << page;
        scene->Next_Page();
    }
}

// The last level is 2147483647, and 2147483647 / 15 is 143165576 with 7 left over. The last page
// therefore holds levels 2147483641 to 2147483647 in its first seven slots, and eight slots with
// no level.
TEST_F(MenusTest, TheLastPageShowsSlotsPastTheLastLevelLockedAndEmpty) {
    game.Open("Title");
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, Session::LAST_LEVEL);
    // One page before the last, so that the step onto the last page is made with the arrow.
    Settings::SetInt(StoredKeys::CURRENT_PAGE, Session::LAST_LEVEL / 15 - 1);
    game.Restart();
    game.Open("Title");
    game.Open("LevelSelect");
    game.Click("NextPage");
    EXPECT_FALSE(game.Find("NextPage")->GetComponent<Engine::Button>()->IsInteractable())
        << "there is no page after the last level's: the arrow looks inactive";
    EXPECT_TRUE(game.Find("PreviousPage")->GetComponent<Engine::Button>()->IsInteractable());
    const auto page = Page();
    ASSERT_EQ(page.size(), 15u);
    for (size_t i = 0; i < page.size(); ++i) {
        // Dividing and multiplying by 15 rounds down to 2147483640, the last level of the page
        // before. The sum is 64 bits wide because slot 15 would be 2147483655, more than a 32-bit
        // number holds.
        const int64_t level = int64_t{Session::LAST_LEVEL} / 15 * 15 + 1 + int64_t(i);
        const auto expected = level <= Session::LAST_LEVEL
                                  ? std::make_pair(std::to_string(level), true)
                                  : std::make_pair(std::string(), false);
        EXPECT_EQ(page[i], expected) << "slot " << i + 1;
    }
    // Slot 15 is one of the empty ones, so the click must start nothing.
    game.Click("Slot15");
    game.Frames(1);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelSelect");
    // Ten-digit numbers shrink to stay within their slot.
    const Engine::Text& label = *Slot(7).Label;
    EXPECT_GT(label.PreferredSize().x, 0.0f);
    EXPECT_LE(label.PreferredSize().x, 120.0f);
}

TEST_F(MenusTest, PagingIsStoredAndShownAfterARestartAndClicksPlayTheNumberShown) {
    game.Open("Title");
    Settings::SetInt(StoredKeys::CURRENT_PROGRESS, 99);
    game.Open("LevelSelect");
    game.Click("NextPage");
    game.Click("NextPage");
    game.Click("PreviousPage");
    // From page 0 two steps on and one back end on page 1, whose first level is 16.
    EXPECT_EQ(Settings::GetInt(StoredKeys::CURRENT_PAGE), 1);
    EXPECT_EQ(Page().front().first, "16");
    EXPECT_EQ(game.World().Find("PageLabel")->GetComponent<Engine::Text>()->GetText(),
              "Levels 16\u201330");

    game.Restart();
    game.Open("Title");
    game.Open("LevelSelect");
    EXPECT_EQ(Page().front().first, "16");
    game.Click("PreviousPage");
    game.Click("PreviousPage");  // page 0 stays
    EXPECT_EQ(Page().front().first, "1");
    game.Click("NextPage");
    // The third slot of page 1 is level 15 + 3 = 18: a click plays the number shown, not the
    // slot's place.
    game.Click("Slot3");
    EXPECT_EQ(Session::Instance().GetLevelId(), 18);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelHandler");
}

// The caption is worked out without a scene, so no game is started. On the last page it must stop
// at the last level, where a full 15 would run past the largest 32-bit number.
TEST(LevelSelectPageCaption, NamesTheFirstAndLastLevelOfThePageUpToTheLastLevelNumber) {
    EXPECT_EQ(LevelSelectScene::PageCaption(0).Words(), "Levels 1\u201315");
    EXPECT_EQ(LevelSelectScene::PageCaption(INT32_MAX / LevelSelectScene::SLOTS_PER_PAGE).Words(),
              "Levels 2147483641\u20132147483647");
}

TEST_F(MenusTest, ALockedSlotChosenShakesAndKnocksAndOpensNothing) {
    game.Open("Title");
    game.Open("LevelSelect");
    EXPECT_FALSE(game.Find("PreviousPage")->GetComponent<Engine::Button>()->IsInteractable())
        << "on the first page the arrow back looks inactive";
    EXPECT_TRUE(game.Find("NextPage")->GetComponent<Engine::Button>()->IsInteractable());
    LevelSlot& locked = Slot(2);
    // Must hold before the search below: a missing sound would match a source that has no clip and
    // pass for a knock.
    ASSERT_NE(locked.LockedFx, nullptr);
    game.Click("Slot2");
    // A few frames let the shake move the face away from its place, where the offset would be 0.
    game.Frames(3);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelSelect");
    // 0 means that no level has been chosen in this run.
    EXPECT_EQ(Session::Instance().GetLevelId(), 0);
    EXPECT_TRUE(locked.Shaking());
    EXPECT_NE(locked.Face->Offset.x, 0.0f);
    // The knock is known by its clip, compared by identity. Entries may be null, so each is tested
    // before it is asked.
    const auto& playing = AudioPlayer::Instance().PlayingSources();
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [&](const auto& source) {
        return source && source->Clip() == locked.LockedFx;
    })) << "no knock";
    // Three frames of the shake have passed already, so its full length from here surely reaches
    // the end.
    game.Seconds(LevelSlot::SHAKE_SECONDS);
    EXPECT_FALSE(locked.Shaking());
    EXPECT_EQ(locked.Face->Offset.x, 0.0f) << "the slot is back in its place";
}

// Escape has three meanings in turn: on the level select it goes back, on the title it asks, and
// with the question open it answers no. Only the yes button asks the game to quit.
TEST_F(MenusTest, BackLeavesTheLevelSelectAndOnTheTitleAsksBeforeQuitting) {
    game.Open("Title");
    game.Open("LevelSelect");
    game.Tap(KeyCalled("Escape"));
    game.Frames(1);
    EXPECT_EQ(game.World().ActiveSceneName(), "Title");
    game.Tap(KeyCalled("Escape"));
    EXPECT_FALSE(Engine::Input::State().QuitRequested) << "the title asks first";
    ASSERT_NE(game.Find("QuitQuestion"), nullptr);
    EXPECT_EQ(game.TextOf("QuitQuestionText"), "Do you want to quit the game?");
    game.Tap(KeyCalled("Escape"));  // no
    EXPECT_EQ(game.Find("QuitQuestion"), nullptr);
    EXPECT_FALSE(Engine::Input::State().QuitRequested);
    // Asked again after the no, to show that the question can be opened more than once and that
    // yes works then.
    game.Tap(KeyCalled("Escape"));
    game.Frames(1);
    game.Click("QuitQuestionYes");
    EXPECT_TRUE(Engine::Input::State().QuitRequested);
}

TEST_F(MenusTest, KeyboardFocusPressesTheFocusedButton) {
    game.Open("Title");
    game.Tap(KeyCalled("Enter"));  // the touch zone holds the focus first
    game.Frames(1);
    EXPECT_EQ(game.World().ActiveSceneName(), "LevelSelect");
    game.Tap(KeyCalled("Enter"));  // then the first slot: level 1
    game.Frames(1);
    EXPECT_EQ(Session::Instance().GetLevelId(), 1);
}

// Both scenes need the session and the audio player, which live on one host across scene changes.
// Four rounds would show a scene that adds another each time it opens.
TEST_F(MenusTest, OneSessionAndOneAudioPlayerAfterManySceneChanges) {
    for (int i = 0; i < 4; ++i) {
        game.Open("Title");
        game.Open("LevelSelect");
    }
    Engine::SceneObject* host = game.Find("Singleton");
    // Checked first, since the host is dereferenced next.
    ASSERT_NE(host, nullptr);
    std::vector<Session*> sessions;
    host->CollectComponents(sessions, true);
    std::vector<AudioPlayer*> players;
    host->CollectComponents(players, true);
    EXPECT_EQ(sessions.size(), 1u);
    EXPECT_EQ(players.size(), 1u);
}

}  // namespace

// The board's wooden frame is 45 logical pixels wide at the reference size; the heading is
// written on the cream inside it, above the slots.
TEST_F(MenusTest, TheLevelSelectHeadingSitsInsideTheBoardsFrameAboveTheSlots) {
    constexpr float FRAME = 45;
    game.Open("LevelSelect");
    auto rect = [&](const char* name) {
        return *Engine::RectLayout::ScreenRectOf(*game.Find(name));
    };
    const Engine::ScreenRect board = rect("Board"), heading = rect("Heading");
    // Screen y grows upwards here: Max is the top edge and Min the bottom one. The heading's top
    // stays a frame's width under the board's top, and its bottom may touch the top of the slots
    // but not go below it.
    EXPECT_LE(heading.Max().y, board.Max().y - FRAME);
    EXPECT_GE(heading.Min.y, rect("Slots").Max().y);
}
