#pragma once
// The base of the kit's panels that stand over a scene and hold the keys while open: a question,
// a text field, a list. Its object is active while it is open. Of the panels open, the one
// opened last is on top: it alone answers the keys, and it takes what it answers (Escape, Enter)
// so that neither a panel below it nor the scene sees the same press. While a panel is open only
// its own buttons, of those on its canvas, take the keyboard and gamepad focus, from the button
// it names first; when it closes, every button's navigation and the focus return to what they
// were when it opened, so that closing a question opened over a list finds the list as it was.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/button.h"

namespace Skipmoor {

class ModalPanel : public Engine::Component {
public:
    bool IsOpen() const;
    // Whether it is open and no panel opened after it is.
    bool OnTop() const;
    // Hides it, and the panels opened after it first, and gives back the focus; nothing when it
    // is closed already.
    void Close();
    // The panel on top in the current world, or nullptr when none is open.
    static ModalPanel* Top();

    void Update() final;

protected:
    // Shows it over everything open. The focus goes to firstFocus, or to its first usable button
    // when that is not usable; with buttonFocus false no button takes the focus (a text field
    // takes the keys). Opening a panel already open changes nothing.
    void Open(Engine::Button* firstFocus, bool buttonFocus = true);
    // The frame's keys, called only while it is on top.
    virtual void HandleKeys() {}
    // Called as it closes, before the focus is given back.
    virtual void OnClose() {}
    // Whether Back (Escape, a phone's back key, the gamepad's B) went down in this frame; the
    // press is taken.
    static bool TakeBack();

private:
    void HoldFocus(Engine::Button* firstFocus, bool buttonFocus);
    void GiveBackFocus();
    // Moves the focus to the first usable button of the panel when the one focused went away
    // (a row of a list that the next page hides).
    void KeepFocusUsable() const;

    uint64_t _openedAt = 0;
    bool _buttonFocus = true;
    std::vector<std::pair<Engine::Ref<Engine::Button>, bool>> _navigableBefore;
    Engine::Ref<Engine::Button> _focusBefore;
};

}  // namespace Skipmoor
