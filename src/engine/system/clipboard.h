#pragma once
// The clipboard's text. Where a window runs (SDL's video is up) it is the system's clipboard;
// without one (the headless game, tools, tests) it is a text kept in the process, so that a copy
// and a paste meet either way.
//
//   Engine::Clipboard::SetText(link);
//   std::string pasted = Engine::Clipboard::Text();
#include <string>

namespace Engine::Clipboard {

// False when the system refused the text.
bool SetText(const std::string& text);
// The text on the clipboard; empty when it holds none. In a browser this is the page's own
// clipboard: the system's is reached through AskForText.
std::string Text();
// In a browser, asks for the system clipboard's text (the browser may ask the player first) and
// returns true; the text arrives in a later frame as a dropped text (InputState::DroppedTexts),
// and nothing arrives when the browser refuses or the clipboard holds no text. False on the
// desktop, where Text() answers at once.
bool AskForText();

}  // namespace Engine::Clipboard
