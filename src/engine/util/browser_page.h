#pragma once
// What the page around the game hears of it in a browser (web/page.js): the name of each scene
// as it opens, so that the page can give the phone's back gesture to the game everywhere but on
// the first scene, where it leaves the page; the page's own address; the system's share
// sheet; and downloads. On the desktop these do nothing.
#include <string>

namespace Engine {

void TellPageSceneOpened(const std::string& name);
// The page's address without its query and fragment ("https://host/play/index.html"); empty on
// the desktop.
std::string PageAddress();
// Offers the link to the system's share sheet where the browser has one (phones); false when it
// has none (and on the desktop), and the caller copies the link instead.
bool OfferShareSheet(const std::string& title, const std::string& link);
// Hands the text to the browser as a download of a file of that name (the browser saves it
// where the player keeps downloads); false on the desktop, where the caller writes a file.
bool OfferDownload(const std::string& fileName, const std::string& text);

}  // namespace Engine
