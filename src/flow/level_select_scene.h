#pragma once
// Runs the level select: pages of 15 level slots unlocked by the stored progress.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/handle.h"
#include "engine/lang/message.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/base_scene.h"
#include "flow/level_slot.h"
#include "flow/session.h"
#include "game_ui/text_entry_panel.h"

namespace Skipmoor {

class LevelSelectScene : public BaseScene {
    SKIPMOOR_COMPONENT(LevelSelectScene)
public:
    static constexpr int32_t SLOTS_PER_PAGE = 15;
    // The page of the last level number.
    static constexpr int32_t LAST_PAGE = Session::LAST_LEVEL / SLOTS_PER_PAGE;
    static constexpr int32_t ALL_UNLOCKED = 99999999;
    // The digits of the last level number: as many as "Go to level…" takes.
    static constexpr size_t MAX_NUMBER_BYTES = 10;

    void Start() override;
    void Update() override;

    void InitLevelSlots();
    void LevelSlotOnClick(int32_t levelId);
    void Next_Page();
    void Previous_Page();
    // "Go to level…": a number typed plays that level when it is open; else the field asks
    // again, saying what is wrong with the number.
    void GoToLevelButtonOnClick();
    void GoToLevel(const std::string& typed);
    // The open level a typed number names, or the sentence that says what is wrong with it.
    std::variant<int32_t, Engine::Message> LevelNumbered(std::string_view typed) const;

    // Which levels a page shows: "Levels 16–30" for the second page.
    static Engine::Message PageCaption(int32_t page);
    // How the slot of a level shows, from the stored progress.
    LevelSlot::State SlotState(int32_t levelId) const;

    bool IsAllLevelsUnlocked = false;
    std::vector<Engine::Ref<LevelSlot>> LevelSlots;
    // Shows PageCaption of the current page, when set.
    Engine::Ref<Engine::Text> PageLabel;
    // The page arrows; an arrow with no page to go to looks inactive and does nothing.
    Engine::Ref<Engine::Button> PreviousPageButton, NextPageButton;
    // Where "Go to level…" takes the number.
    Engine::Ref<TextEntryPanel> LevelEntry;

private:
    void AskForLevel(const Engine::Message& question, const std::string& typed);
};

}  // namespace Skipmoor
