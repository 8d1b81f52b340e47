#include "game_ui/text_entry_panel.h"

#include "engine/input.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor {

namespace {

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes of the UTF-8 character that starts at `at`.
size_t CharacterLength(const std::string& text, size_t at) {
    size_t length = 1;
    while (at + length < text.size() && Continues(text[at + length])) ++length;
    return length;
}

bool IsControl(const std::string& text, size_t at, size_t length) {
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

}  // namespace

void TextEntryPanel::Ask(const Engine::Message& title, const std::string& text, size_t maxBytes,
                         std::function<void(const std::string&)> onDone) {
    Title->SetText(title);
    // The text as it was, line breaks too, cut at a whole character.
    _typed = text.substr(0, maxBytes);
    if (_typed.size() < text.size() && Continues(text[_typed.size()])) DropLastCharacter(_typed);
    _maxBytes = maxBytes;
    _onDone = std::move(onDone);
    ShowTyped();
    Open(nullptr, false);
    Engine::Input::StartTextInput();
}

void TextEntryPanel::Finish(bool accept) {
    auto onDone = std::move(_onDone);
    _onDone = nullptr;
    Close();
    if (accept && onDone) onDone(_typed);
}

void TextEntryPanel::OnDestroy() {
    if (IsOpen() && Engine::Input::TextInputActive()) Engine::Input::StopTextInput();
}

void TextEntryPanel::HandleKeys() {
    using Engine::Input;
    Append(Input::State().Text);
    if (Input::GetTextEditDown(Engine::TextEdit::Erase)) DropLastCharacter(_typed);
    ShowTyped();
    if (Input::GetTextEditDown(Engine::TextEdit::Submit)) {
        Input::TakeTextEdit(Engine::TextEdit::Submit);
        Finish(true);
    } else if (TakeBack()) {
        Finish(false);
    }
}

void TextEntryPanel::OnClose() { Engine::Input::StopTextInput(); }

// Whole characters only, so that a full field never ends in half of one.
void TextEntryPanel::Append(const std::string& typed) {
    for (size_t at = 0; at < typed.size();) {
        const size_t length = CharacterLength(typed, at);
        if (!IsControl(typed, at, length) && _typed.size() + length <= _maxBytes)
            _typed.append(typed, at, length);
        at += length;
    }
}

void TextEntryPanel::ShowTyped() {
    UiKit::SetFittedText(*Value, _typed + "_", VALUE_FONT, ValueWidth);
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
                         {CENTER, {0, 10}, {entry.ValueWidth, 80}}, INK);
    TextButton(panel, name + "Ok", Engine::Tr("OK"), {BOTTOM, {-90, 44}, {150, 52}},
               Call(entry, [](TextEntryPanel& e) { e.Finish(true); }));
    TextButton(panel, name + "Cancel", Engine::Tr("Cancel"), {BOTTOM, {90, 44}, {150, 52}},
               Call(entry, [](TextEntryPanel& e) { e.Finish(false); }));
    panel.SetActive(false);
    return entry;
}

}  // namespace UiKit

}  // namespace Skipmoor
