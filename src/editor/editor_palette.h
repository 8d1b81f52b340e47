#pragma once
// The editor's palette: the tool buttons (pencil, rectangle, eraser, then a picture button per
// cell kind), the one in hand shown chosen; and the style's pictures on the kinds' buttons and
// the style button's caption, redrawn whenever the level's style changes.
#include <utility>
#include <vector>

#include "editor/editor_session.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_core/level_enums.h"

namespace Skipmoor::Editor {

class EditorPalette : public Engine::Component {
    SKIPMOOR_COMPONENT(EditorPalette)
public:
    // The palette's square buttons, and the width their captions ("Rectangle") fit in.
    static constexpr float TOOL_BUTTON_SIZE = 52.0f;
    static constexpr float TOOL_CAPTION_WIDTH = TOOL_BUTTON_SIZE - 8.0f;
    static constexpr float TOOL_FONT = 11.0f;
    // The toolbar's style button, and the width its caption ("Style: Random") fits in.
    static constexpr float STYLE_BUTTON_WIDTH = 160.0f;
    static constexpr float STYLE_CAPTION_WIDTH = STYLE_BUTTON_WIDTH - 16.0f;
    static constexpr float STYLE_FONT = 20.0f;

    // A tool button with what it takes: a tool (kind None), or a kind to paint with.
    struct ToolButton {
        Engine::Ref<Engine::Button> Button;
        Tool ChosenTool;
        LevelItemType Kind;
    };
    // Set by the scene's builder.
    std::vector<ToolButton> Tools;
    Engine::Ref<Engine::Text> StyleCaption;

    // Shows the session's tool chosen, and the level's style.
    void Refresh();

private:
    void ShowStyle(::Level::Enums::LevelStyle style);

    ::Level::Enums::LevelStyle _shownStyle = ::Level::Enums::LevelStyle::Last;
};

}  // namespace Skipmoor::Editor
