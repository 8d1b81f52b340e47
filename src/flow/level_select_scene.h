#pragma once
// Runs the level select: pages of 15 level slots unlocked by the stored progress.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/base_scene.h"
#include "flow/level_slot.h"
#include "flow/session.h"

namespace Skipmoor {

class LevelSelectScene : public BaseScene {
    SKIPMOOR_COMPONENT(LevelSelectScene)
public:
    static constexpr int32_t SLOTS_PER_PAGE = 15;
    // The page of the last level number.
    static constexpr int32_t LAST_PAGE = Session::LAST_LEVEL / SLOTS_PER_PAGE;
    static constexpr int32_t ALL_UNLOCKED = 99999999;

    void Start() override;
    void Update() override;

    void InitLevelSlots();
    void LevelSlotOnClick(int32_t levelId);
    void Next_Page();
    void Previous_Page();

    // Which levels a page shows: "Levels 16–30" for the second page.
    static Engine::Message PageCaption(int32_t page);

    bool IsAllLevelsUnlocked = false;
    std::vector<Engine::Ref<LevelSlot>> LevelSlots;
    // Shows PageCaption of the current page, when set.
    Engine::Ref<Engine::Text> PageLabel;
    // The page arrows; an arrow with no page to go to looks inactive and does nothing.
    Engine::Ref<Engine::Button> PreviousPageButton, NextPageButton;
};

}  // namespace Skipmoor
