#pragma once
// A phone's keyboard opens only for a focused text field of the page. While the game takes text
// (Input::StartTextInput), the page (web/page.js) focuses a hidden field of its own and hands
// what is typed there to the game as SDL's own text and key events, through the two functions
// the web build exports:
//   skipmoor_type_text(utf8)   the text typed, as SDL_TEXTINPUT events
//   skipmoor_type_key(name)    one press and release of the key of that SDL name ("Backspace")
// On the desktop SDL's own text input serves, and this does nothing.
namespace Engine {

// Focuses the page's field (on) or lets it go, so that a phone opens or closes its keyboard.
void ShowBrowserTextField(bool on);

}  // namespace Engine
