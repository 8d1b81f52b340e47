#include "flow/level_select_scene.h"

#include <algorithm>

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

void LevelSelectScene::InitLevelSlots() {
    int32_t progress =
        IsAllLevelsUnlocked ? ALL_UNLOCKED : StoredKeys::Read(StoredKeys::CURRENT_PROGRESS);
    int32_t page = Session::Instance().page;
    for (size_t i = 0; i < LevelSlots.size(); ++i) {
        const int64_t n = static_cast<int64_t>(i) + static_cast<int64_t>(page) * SLOTS_PER_PAGE;
        if (n + 1 > Session::LAST_LEVEL) {
            LevelSlots[i]->ShowEmpty();
            continue;
        }
        LevelSlots[i]->Init(n < progress, static_cast<int32_t>(n + 1),
                            [this](int32_t levelId) { LevelSlotOnClick(levelId); });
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

void LevelSelectScene::LevelSlotOnClick(int32_t levelId) {
    Session::Instance().PlayLevel(levelId);
    GoToScene(Scene::LevelHandler);
}

void LevelSelectScene::Next_Page() {
    Session& session = Session::Instance();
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
