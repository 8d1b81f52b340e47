/*
 * Keeps a row of tool buttons and a style caption in step with the shared editor session. Refresh
 * reads the session and changes nothing in it: it marks the buttons in hand, then compares the
 * level's style with the one last shown. When they differ, ShowStyle loads that style's pictures
 * and puts them on the kinds' buttons, so the slower work is skipped while the style stays the
 * same.
 */
#include "editor/editor_palette.h"

#include "editor/cell_pictures.h"
#include "engine/ui/image_widget.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor::Editor {

namespace {

// A style as the style button names it: its look, not the folder of its pictures.
Engine::Message StyleName(::Level::Enums::LevelStyle style) {
    using ::Level::Enums::LevelStyle;
    // None and Last leave the switch without a name of their own and read as "Random".
    switch (style) {
        // TRANSLATORS: the look of a level, chosen on the editor's style button.
        case LevelStyle::Town: return Engine::Tr("Town");
        case LevelStyle::DownTown: return Engine::Tr("Downtown");
        case LevelStyle::Park: return Engine::Tr("Park");
        case LevelStyle::NigthPark: return Engine::Tr("Night park");
        case LevelStyle::Beach: return Engine::Tr("Beach");
        case LevelStyle::Cave: return Engine::Tr("Cave");
        case LevelStyle::None:
        case LevelStyle::Last: break;
    }
    return Engine::Tr("Random");
}

}  // namespace

void EditorPalette::Refresh() {
    EditorSession& session = EditorSession::Current();
    for (const ToolButton& tool : Tools) {
        if (!tool.Button) continue;
        // A button with kind None stands for a tool, any other for a kind. With the rectangle in
        // hand and Land chosen, two buttons light up; with the eraser no kind does, since the
        // eraser does not place it.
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
        // The picture is looked up by name: a button's object called "Land" needs a child
        // "LandPicture", and that child must carry an ImageWidget. A button without such a child
        // keeps its look.
        Engine::SceneObject* picture =
            tool.Button ? tool.Button->Owner().FindChild(tool.Button->Owner().Name() + "Picture")
                        : nullptr;
        if (picture && tool.Kind != LevelItemType::None)
            picture->GetComponent<Engine::ImageWidget>()->SetSprite(CellPicture(tool.Kind));
    }
}

}  // namespace Skipmoor::Editor
