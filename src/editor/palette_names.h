#pragma once
// The names of the palette's kinds, for a designer who cannot tell land from grass or one sign
// from the other by their pictures: the name of the entry under the mouse, or under a finger
// held on it for LONG_PRESS_SECONDS, right of the palette level with that entry; and the name of
// the kind in hand beside the grid's cursor while a tool that places it is in hand.
#include <optional>

#include "editor/editor_palette.h"
#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/handle.h"
#include "engine/lang/message.h"
#include "engine/math.h"
#include "engine/ui/text.h"

namespace Skipmoor::Editor {

// What a designer reads for a kind (the cell table's title), in the player's language.
Engine::Message KindTitle(LevelItemType kind);

class PaletteNames : public Engine::Component {
    SKIPMOOR_COMPONENT(PaletteNames)
public:
    static constexpr float LONG_PRESS_SECONDS = 0.5f;

    // Set by the scene's builder: the palette whose entries are named, the two labels (on the
    // canvas) and the camera over the grid.
    Engine::Ref<EditorPalette> Palette;
    Engine::Ref<Engine::Text> EntryName;
    Engine::Ref<Engine::Text> CursorName;
    Engine::Ref<Engine::Camera> View;

    void LateUpdate() override;

private:
    // The entry of a kind under a point of the screen, and its rectangle.
    const EditorPalette::ToolButton* EntryAt(Engine::Vec2 screen) const;
    void ShowEntryName();
    void ShowCursorName();
    // Puts a label's left middle at a point of the screen.
    static void PlaceAt(Engine::Text& label, Engine::Vec2 screen);

    float _pressed = 0.0f;
};

}  // namespace Skipmoor::Editor
