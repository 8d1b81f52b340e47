#pragma once
// The editor's goals: a row for each goal kind placed in the level, with how many the level asks
// for and how many there are ("1 / 3") and - and + to change the first; the rows of the kinds
// placed stack from the top, and a line says how to ask for goals while none is placed.
#include <cstdint>
#include <vector>

#include "editor/editor_session.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"

namespace Skipmoor::Editor {

class EditorGoals : public Engine::Component {
    SKIPMOOR_COMPONENT(EditorGoals)
public:
    // Where the rows stack: the first row's middle below the panel's top, one row to the next.
    static constexpr float FIRST_ROW = 70.0f;
    static constexpr float ROW_PITCH = 50.0f;
    static constexpr Engine::Vec2 ROW_SIZE{190.0f, 46.0f};

    struct Row {
        LevelItemType Kind;
        Engine::Ref<Engine::SceneObject> Line;
        Engine::Ref<Engine::Text> Count;
    };
    // Set by the scene's builder.
    std::vector<Row> Rows;
    Engine::Ref<Engine::SceneObject> NoGoals;

    // Asks for one more or one fewer of a kind, as one undo step, within what is placed.
    static void Step(LevelItemType kind, int32_t by);
    // Shows the level as it is now; nothing when it has not changed since the last time.
    void Refresh();

private:
    int _shownRevision = -1;
};

}  // namespace Skipmoor::Editor
