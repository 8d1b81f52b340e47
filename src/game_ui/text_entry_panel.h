#pragma once
// A text field over a scene: a title, the text typed with a cursor mark, OK and Cancel. While it
// is open the phone's on-screen keyboard shows, typed and pasted (Ctrl+V) text goes in at the
// cursor in whole UTF-8 characters up to a number of bytes (control characters are left out),
// Backspace and Delete remove the character before and after the cursor, the arrows, Home and
// End move it, Enter accepts and Escape or the gamepad's B cancels. A long text goes on in lines.
// No button takes the keyboard focus: the keys are the field's (game_ui/modal_panel.h).
#include <cstddef>
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/ui/text.h"
#include "game_ui/modal_panel.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

class TextEntryPanel : public ModalPanel {
    SKIPMOOR_COMPONENT(TextEntryPanel)
public:
    static constexpr float VALUE_FONT = 24.0f;
    // The height the text goes on in lines within (smaller when it is long).
    static constexpr float VALUE_HEIGHT = 110.0f;

    // Set by MakeTextEntryPanel: the title, the text line and the width the text fits in.
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Value;
    float ValueWidth = 700.0f;

    // Opens the field on a text (cut to whole characters within maxBytes); OK or Enter closes it
    // and calls onDone with the text typed, Cancel or Escape closes it only.
    void Ask(const Engine::Message& title, const std::string& text, size_t maxBytes,
             std::function<void(const std::string&)> onDone);
    void Finish(bool accept);
    const std::string& Typed() const { return _typed; }
    // The box the text goes on in lines within, clear of the panel's frame.
    Engine::Vec2 ValueBox() const { return {ValueWidth - 40.0f, VALUE_HEIGHT}; }

    void OnDestroy() override;

protected:
    void HandleKeys() override;
    void OnClose() override;

private:
    void Insert(const std::string& typed);
    void EditAtCaret();
    void ShowTyped();

    std::string _typed;
    // Where typing goes: a byte of _typed at the start of a character, or its end.
    size_t _caret = 0;
    size_t _maxBytes = 0;
    std::function<void(const std::string&)> _onDone;
};

namespace UiKit {

// A closed text field named name, with its parts named name + "Title", "Value", "Ok" and
// "Cancel".
TextEntryPanel& MakeTextEntryPanel(Engine::SceneObject& parent, const std::string& name,
                                   const Place& place);

}  // namespace UiKit

}  // namespace Skipmoor
