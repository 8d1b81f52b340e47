/*
 * Fills the slots of the current page and starts the level that is clicked or typed. The page
 * lives in the session and is also written to the settings, so turning a page changes the session
 * first, redraws the slots from it and then stores it. A typed number passes through
 * LevelNumbered, which yields either a playable level or the message to ask again with; a good one
 * joins the same path as a click.
 */
#include "flow/level_select_scene.h"

#include <algorithm>
#include <charconv>

#include "engine/util/settings_store.h"
#include "flow/session.h"
#include "game_core/stored_keys.h"

namespace Skipmoor {

void LevelSelectScene::Start() {
    InitLevelSlots();
    if (!LevelSlots.empty() && LevelSlots.front())
        FocusFirst(LevelSlots.front()->Owner().GetComponent<Engine::Button>());
}

void LevelSelectScene::Update() {
    if (BackPressed()) GoToScene(Scene::Title);
}

// With a stored progress of 5, level 4 is finished, 5 is open and 6 is locked unless every level
// is unlocked.
LevelSlot::State LevelSelectScene::SlotState(int32_t levelId) const {
    // Winning a level unlocks the next: the levels below the stored progress are finished,
    // whether or not every level is unlocked for a developer.
    const int32_t progress = StoredKeys::Read(StoredKeys::CURRENT_PROGRESS);
    if (levelId < progress) return LevelSlot::State::Finished;
    if (levelId <= progress || IsAllLevelsUnlocked) return LevelSlot::State::Open;
    return LevelSlot::State::Locked;
}

void LevelSelectScene::InitLevelSlots() {
    int32_t page = Session::Instance().page;
    for (size_t i = 0; i < LevelSlots.size(); ++i) {
        // Counted from 0 and in 64 bits, because the slots of the last page may run past the
        // largest 32-bit number; the narrowing below comes after the check against LAST_LEVEL.
        const int64_t n = static_cast<int64_t>(i) + static_cast<int64_t>(page) * SLOTS_PER_PAGE;
        if (n + 1 > Session::LAST_LEVEL) {
            LevelSlots[i]->ShowEmpty();
            continue;
        }
        const auto levelId = static_cast<int32_t>(n + 1);
        LevelSlots[i]->Init(SlotState(levelId), levelId,
                            [this](int32_t id) { LevelSlotOnClick(id); });
    }
    if (Engine::Text* label = PageLabel.Get()) label->SetText(PageCaption(page));
    if (Engine::Button* previous = PreviousPageButton.Get()) previous->SetInteractable(page > 0);
    if (Engine::Button* next = NextPageButton.Get()) next->SetInteractable(page < LAST_PAGE);
}

Engine::Message LevelSelectScene::PageCaption(int32_t page) {
    // The same numbers as the slots, which stop at the last 32-bit level number.
    auto level = [](int64_t n) { return std::to_string(std::min<int64_t>(n, INT32_MAX)); };
    const int64_t first = static_cast<int64_t>(page) * SLOTS_PER_PAGE + 1;
    return Engine::Tr("Levels {first}\u2013{last}")
        .With("first", level(first))
        .With("last", level(first + SLOTS_PER_PAGE - 1));
}

// The level travels through the session, as the scene change itself carries only a name.
void LevelSelectScene::LevelSlotOnClick(int32_t levelId) {
    Session::Instance().PlayLevel(levelId);
    GoToScene(Scene::LevelHandler);
}

void LevelSelectScene::GoToLevelButtonOnClick() { AskForLevel(Engine::Tr("Go to level"), ""); }

void LevelSelectScene::AskForLevel(const Engine::Message& question, const std::string& typed) {
    if (TextEntryPanel* entry = LevelEntry.Get())
        entry->Ask(question, typed, MAX_NUMBER_BYTES,
                   [this](const std::string& number) { GoToLevel(number); });
}

void LevelSelectScene::GoToLevel(const std::string& typed) {
    const std::variant<int32_t, Engine::Message> level = LevelNumbered(typed);
    if (const Engine::Message* refusal = std::get_if<Engine::Message>(&level)) {
        // The refusal becomes the new question and the typed text stays in place to be corrected;
        // this repeats until a number is accepted.
        AskForLevel(*refusal, typed);
        return;
    }
    // Back from play, the level select shows the level's page.
    const int32_t levelId = std::get<int32_t>(level);
    // Levels count from 1 and pages from 0: with 20 slots a page, level 20 is on page 0 and level
    // 21 on page 1.
    Session::Instance().page = (levelId - 1) / SLOTS_PER_PAGE;
    Engine::Settings::SetInt(StoredKeys::CURRENT_PAGE, Session::Instance().page);
    LevelSlotOnClick(levelId);
}

std::variant<int32_t, Engine::Message> LevelSelectScene::LevelNumbered(
    std::string_view typed) const {
    const size_t first = typed.find_first_not_of(" \t");
    // Beyond this point the trimmed text holds at least one character, which the call to front()
    // below needs.
    if (first == std::string_view::npos) return Engine::Tr("Type the number of a level.");
    typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    const std::string shown(typed);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    // Signs are refused by hand, since from_chars would read "-5" as a number. "12a" is caught
    // because reading stops before the "a". A number too long for 64 bits is still read to its
    // end, so it goes on to the range message below.
    if (typed.front() == '-' || typed.front() == '+' || error == std::errc::invalid_argument ||
        end != typed.data() + typed.size())
        return Engine::Tr("\"{typed}\" is no level number: type digits only.").With("typed", shown);
    if (error == std::errc::result_out_of_range || number < 1 || number > Session::LAST_LEVEL)
        return Engine::Tr("There is no level {typed}; the last is {last}.")
            .With("typed", shown)
            .With("last", Session::LAST_LEVEL);
    const auto levelId = static_cast<int32_t>(number);
    if (SlotState(levelId) != LevelSlot::State::Locked) return levelId;
    // A level is locked only above the stored progress, so the progress is also the count of open
    // levels: at 5, asking for 7 answers that levels 1 to 5 are open.
    const int32_t open = StoredKeys::Read(StoredKeys::CURRENT_PROGRESS);
    return Engine::TrN("Level {number} is locked: only level {count} is open.",
                       "Level {number} is locked: levels 1 to {count} are open.", open)
        .With("number", levelId);
}

void LevelSelectScene::Next_Page() {
    Session& session = Session::Instance();
    // Checked here as well as through the button's state, so the page stays in range whoever
    // calls.
    if (session.page >= LAST_PAGE) return;
    ++session.page;
    InitLevelSlots();
    Engine::Settings::SetInt(StoredKeys::CURRENT_PAGE, session.page);
}

void LevelSelectScene::Previous_Page() {
    Session& session = Session::Instance();
    if (session.page <= 0) return;
    --session.page;
    InitLevelSlots();
    Engine::Settings::SetInt(StoredKeys::CURRENT_PAGE, session.page);
}

}  // namespace Skipmoor
