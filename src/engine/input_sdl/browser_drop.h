#pragma once
// What is dropped on the web page reaches the game as on the desktop's window, as SDL's own drop
// events: the page (web/page.js) writes a dropped file's bytes into the program's own file system
// and calls one of the two functions the web build exports,
//   skipmoor_drop_file(path)   one SDL_DROPFILE event for that path (InputState::DroppedFiles)
//   skipmoor_drop_text(utf8)   one SDL_DROPTEXT event for that text (InputState::DroppedTexts),
// the second also for the clipboard's text a page asked the browser for (Clipboard::AskForText).
// On the desktop SDL's own drop events serve, and this is not built.
#ifdef __EMSCRIPTEN__
extern "C" void skipmoor_drop_file(const char* path);
extern "C" void skipmoor_drop_text(const char* utf8);
#endif
