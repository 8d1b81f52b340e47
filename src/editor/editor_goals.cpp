/*
 * Changes goal counts through the session, and lays the goal rows out again whenever the session's
 * revision differs from the one last shown.
 */
#include "editor/editor_goals.h"

#include <string>

#include "engine/ui/rect_layout.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor::Editor {

void EditorGoals::Step(LevelItemType kind, int32_t by) {
    EditorSession::Current().Change([kind, by](LevelDocument& level) {
        const int32_t before = level.GoalCount(kind);
        level.SetGoal(kind, before + by);
        // Compares the count read back, not the one asked for, so a step that SetGoal did not let
        // through reports no change.
        return level.GoalCount(kind) != before;
    });
}

void EditorGoals::Refresh() {
    const EditorSession& session = EditorSession::Current();
    if (_shownRevision == session.revision) return;
    _shownRevision = session.revision;
    const LevelDocument& level = session.Level();
    int shown = 0;
    for (Row& row : Rows) {
        const int32_t placed = level.CountOf(row.Kind);
        row.Line->SetActive(placed > 0);
        row.Count->SetText(std::to_string(level.GoalCount(row.Kind)) + " / " +
                           std::to_string(placed));
        // Hidden rows do not advance the counter, so the second visible row sits at 70 + 50 = 120
        // below the top whichever kinds are missing.
        if (placed == 0) continue;
        row.Line->GetComponent<Engine::RectLayout>()->Place(
            UiKit::TOP_LEFT, {100, -FIRST_ROW - ROW_PITCH * static_cast<float>(shown)}, ROW_SIZE);
        ++shown;
    }
    NoGoals->SetActive(shown == 0);
}

}  // namespace Skipmoor::Editor
