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
// The text on the clipboard; empty when it holds none.
std::string Text();

}  // namespace Engine::Clipboard
