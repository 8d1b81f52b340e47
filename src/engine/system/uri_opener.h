#pragma once
// Opening a URI with the system's handler: the store app for "market://details?id=...", the
// browser for a web page. One opener per world: the desktop one (desktop_uri_opener.h) in the
// game, SDL's where SDL knows the system's handler better (the browser), the recording one in
// tests and tools.
//
// Only a well-formed absolute URI is handed on: a scheme (a letter, then letters, digits, '+',
// '-' or '.'), a colon, and no spaces or control characters. Anything else, such as a bare path
// or a text starting with '-' that a launcher could take for an option, is refused with an error
// line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"

namespace Engine {

class UriOpener : public WorldService {
public:
    static constexpr size_t MAX_LENGTH = 2048;

    // Hands the URI to the system; false, with an error line, when it is refused or the system
    // cannot open it.
    bool Open(const std::string& uri);
    static bool IsWellFormed(std::string_view uri);

protected:
    // Opens a well-formed URI; false with the reason in error when the system cannot.
    virtual bool Launch(const std::string& uri, std::string& error) = 0;
};

// Opens the URI through the current world's opener; false, with an error line, when the world
// has none or the opener refuses.
bool OpenUri(const std::string& uri);

// The system's handler, through SDL_OpenURL. On Linux SDL does not wait for xdg-open, so a
// failure there goes unseen: the desktop game uses DesktopUriOpener.
class SdlUriOpener : public UriOpener {
protected:
    bool Launch(const std::string& uri, std::string& error) override;
};

// The opener of the platform the game runs on: DesktopUriOpener on the desktop; in the browser
// SDL's (a new tab), with a store app link opened as the store's web page as on the desktop.
std::unique_ptr<UriOpener> CreateSystemUriOpener();

// Keeps every URI it is asked to open, in order, and opens nothing.
class RecordingUriOpener : public UriOpener {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

protected:
    bool Launch(const std::string& uri, std::string& error) override;

private:
    std::vector<std::string> _opened;
};

}  // namespace Engine
