/*
 * Edits one text from the keyboard and hands it to a callback when the player accepts it. Ask
 * loads the text and opens the panel, HandleKeys applies each frame's typing, pasting and cursor
 * keys, and Finish closes the panel and reports the result. The text is UTF-8 and both the limit
 * and the cursor are counted in bytes, so the helpers at the top keep each edit on character
 * boundaries.
 */
#include "game_ui/text_entry_panel.h"

#include "engine/input.h"
#include "engine/system/clipboard.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor {

namespace {

// True for the bytes after a character's first, which have the bits 10xxxxxx: in "é" (C3 A9), A9 &
// C0 is 80, while C3 & C0 is C0.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of the UTF-8 character that starts at `at`.
size_t CharacterLength(const std::string& text, size_t at) {
    // Starts at 1 even on a stray continuation byte, so that the loop in Insert always moves on.
    size_t length = 1;
    while (at + length < text.size() && Continues(text[at + length])) ++length;
    return length;
}

bool IsControl(const std::string& text, size_t at, size_t length) {
    // Catches line breaks and tabs among others, so a paste of several lines joins into one.
    const auto byte = static_cast<unsigned char>(text[at]);
    return length == 1 && (byte < 0x20 || byte == 0x7f);
}

void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char byte = text.back();
        text.pop_back();
        if (!Continues(byte)) return;
    }
}

// The start of the character before `at`, or 0.
size_t PreviousCharacter(const std::string& text, size_t at) {
    // In "aé" from 3 it steps over A9 at 2 and stops on C3 at 1.
    while (at > 0 && Continues(text[--at])) {}
    return at;
}

}  // namespace

void TextEntryPanel::Ask(const Engine::Message& title, const std::string& text, size_t maxBytes,
                         std::function<void(const std::string&)> onDone) {
    Title->SetText(title);
    // The text as it was, line breaks too, cut at a whole character.
    _typed = text.substr(0, maxBytes);
    // The first byte cut off tells whether the cut split a character. "né" is 6E C3 A9: a limit of
    // 2 leaves 6E C3, A9 continues it, and C3 is dropped too, leaving "n".
    if (_typed.size() < text.size() && Continues(text[_typed.size()])) DropLastCharacter(_typed);
    _maxBytes = maxBytes;
    _caret = _typed.size();
    _onDone = std::move(onDone);
    ShowTyped();
    Open(nullptr, false);
    Engine::Input::StartTextInput();
}

void TextEntryPanel::Finish(bool accept) {
    // Moved out before closing and called after it, so that the callback can call Ask again
    // without its new callback being cleared or its panel closed. The argument refers to _typed,
    // which a new Ask overwrites.
    auto onDone = std::move(_onDone);
    _onDone = nullptr;
    Close();
    if (accept && onDone) onDone(_typed);
}

void TextEntryPanel::OnDestroy() {
    // Destruction does not go through Close, so OnClose has not stopped the text input of a panel
    // still open.
    if (IsOpen() && Engine::Input::TextInputActive()) Engine::Input::StopTextInput();
}

void TextEntryPanel::HandleKeys() {
    using Engine::Input;
    using Engine::TextEdit;
    // Typing and pasting come before Submit is looked at, so that characters arriving in the same
    // frame as Enter are part of the accepted text.
    Insert(Input::State().Text);
    if (Input::GetTextEditDown(TextEdit::Paste)) Insert(Engine::Clipboard::Text());
    EditAtCaret();
    ShowTyped();
    if (Input::GetTextEditDown(Engine::TextEdit::Submit)) {
        Input::TakeTextEdit(Engine::TextEdit::Submit);
        Finish(true);
    } else if (TakeBack()) {
        Finish(false);
    }
}

// Runs on any close, also when a panel below closes this one; the callback is not called then.
void TextEntryPanel::OnClose() { Engine::Input::StopTextInput(); }

// The keys that move the cursor by a character or to an end, and that erase beside it.
void TextEntryPanel::EditAtCaret() {
    using Engine::Input;
    using Engine::TextEdit;
    // At the end of the text it returns the cursor itself, so Delete erases nothing and Right
    // stays put.
    const auto next = [this] {
        return _caret < _typed.size() ? _caret + CharacterLength(_typed, _caret) : _caret;
    };
    if (Input::GetTextEditDown(TextEdit::Erase) && _caret > 0) {
        // With the cursor at 3 in "aéb", the character before starts at 1: two bytes go and the
        // cursor lands on 1.
        const size_t before = PreviousCharacter(_typed, _caret);
        _typed.erase(before, _caret - before);
        _caret = before;
    }
    if (Input::GetTextEditDown(TextEdit::Delete)) _typed.erase(_caret, next() - _caret);
    if (Input::GetTextEditDown(TextEdit::Left)) _caret = PreviousCharacter(_typed, _caret);
    if (Input::GetTextEditDown(TextEdit::Right)) _caret = next();
    if (Input::GetTextEditDown(TextEdit::Home)) _caret = 0;
    if (Input::GetTextEditDown(TextEdit::End)) _caret = _typed.size();
    // Taken only after the edits above have read them; Paste was read in HandleKeys.
    for (TextEdit edit : {TextEdit::Delete, TextEdit::Left, TextEdit::Right, TextEdit::Home,
                          TextEdit::End, TextEdit::Paste}) {
        if (Input::GetTextEditDown(edit)) Input::TakeTextEdit(edit);
    }
}

// Whole characters only, at the cursor, so that a full field never ends in half of one.
void TextEntryPanel::Insert(const std::string& typed) {
    for (size_t at = 0; at < typed.size();) {
        const size_t length = CharacterLength(typed, at);
        // A character that does not fit is skipped, not the rest: with one byte left, "éa" still
        // adds the "a".
        if (!IsControl(typed, at, length) && _typed.size() + length <= _maxBytes) {
            _typed.insert(_caret, typed, at, length);
            _caret += length;
        }
        at += length;
    }
}

void TextEntryPanel::ShowTyped() {
    // The cursor is a bar between the characters; a long text goes on in lines within the box.
    const std::string shown = _typed.substr(0, _caret) + "|" + _typed.substr(_caret);
    UiKit::SetWrappedText(*Value, shown, VALUE_FONT, ValueBox());
}

namespace UiKit {

TextEntryPanel& MakeTextEntryPanel(Engine::SceneObject& parent, const std::string& name,
                                   const Place& place) {
    Engine::SceneObject& panel = Panel(parent, name, place);
    TextEntryPanel& entry = panel.AddComponent<TextEntryPanel>();
    entry.ValueWidth = place.Size.x - 60;
    entry.Title =
        &Label(panel, name + "Title", "", 26, {TOP, {0, -40}, {entry.ValueWidth, 40}}, INK);
    entry.Value = &Label(panel, name + "Value", "", TextEntryPanel::VALUE_FONT,
                         {CENTER, {0, 10}, {entry.ValueWidth, TextEntryPanel::VALUE_HEIGHT}}, INK);
    TextButton(panel, name + "Ok", Engine::Tr("OK"), {BOTTOM, {-90, 44}, {150, 52}},
               Call(entry, [](TextEntryPanel& e) { e.Finish(true); }));
    TextButton(panel, name + "Cancel", Engine::Tr("Cancel"), {BOTTOM, {90, 44}, {150, 52}},
               Call(entry, [](TextEntryPanel& e) { e.Finish(false); }));
    // Stays hidden until Ask opens it.
    panel.SetActive(false);
    return entry;
}

}  // namespace UiKit

}  // namespace Skipmoor
