#include "editor/editor_palette.h"

#include "editor/cell_pictures.h"
#include "engine/ui/image_widget.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor::Editor {

namespace {

Engine::Message StyleName(::Level::Enums::LevelStyle style) {
    return style == ::Level::Enums::LevelStyle::None
               ? Engine::Tr("Random")
               : Engine::Message(::Level::Enums::ToString(style));
}

}  // namespace

void EditorPalette::Refresh() {
    EditorSession& session = EditorSession::Current();
    for (const ToolButton& tool : Tools) {
        if (!tool.Button) continue;
        const bool chosen = tool.Kind == LevelItemType::None
                                ? session.tool == tool.ChosenTool
                                : session.kind == tool.Kind && (session.tool == Tool::Pencil ||
                                                                session.tool == Tool::Rectangle ||
                                                                session.tool == Tool::Fill);
        UiKit::ShowSelected(*tool.Button, chosen);
    }
    const ::Level::Enums::LevelStyle style = session.Level().Settings().LevelStyle;
    if (style != _shownStyle) ShowStyle(style);
}

// The ground and the enemy wear the style's pictures.
void EditorPalette::ShowStyle(::Level::Enums::LevelStyle style) {
    _shownStyle = style;
    LoadCellPictures(style);
    if (StyleCaption) {
        UiKit::SetFittedText(*StyleCaption,
                             Engine::Tr("Style: {style}").With("style", StyleName(style)),
                             STYLE_FONT, STYLE_CAPTION_WIDTH);
    }
    for (const ToolButton& tool : Tools) {
        Engine::SceneObject* picture =
            tool.Button ? tool.Button->Owner().FindChild(tool.Button->Owner().Name() + "Picture")
                        : nullptr;
        if (picture && tool.Kind != LevelItemType::None)
            picture->GetComponent<Engine::ImageWidget>()->SetSprite(CellPicture(tool.Kind));
    }
}

}  // namespace Skipmoor::Editor
