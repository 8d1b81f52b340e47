#pragma once
// What the page around the game hears of it in a browser (web/page.js): the name of each scene
// as it opens, so that the page can give the phone's back gesture to the game everywhere but on
// the first scene, where it leaves the page. On the desktop this does nothing.
#include <string>

namespace Engine {

void TellPageSceneOpened(const std::string& name);

}  // namespace Engine
