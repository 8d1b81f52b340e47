// The platform's opener, and the address a store app link opens as where no store app is (the
// desktop and the browser share it; it lives here, apart from the desktop's process launching).
#include <string_view>

#include "engine/system/desktop_uri_opener.h"
#include "engine/system/uri_opener.h"

namespace Engine {
namespace {

constexpr std::string_view STORE_APP_LINK = "market://details?";
constexpr std::string_view STORE_WEB_PAGE = "https://play.google.com/store/apps/details?";

#ifdef __EMSCRIPTEN__
// The browser's: a new tab, with the store's web page for a store app link.
class BrowserUriOpener : public SdlUriOpener {
protected:
    bool Launch(const std::string& uri, std::string& error) override {
        return SdlUriOpener::Launch(DesktopUriOpener::DesktopAddress(uri), error);
    }
};
#endif

}  // namespace

std::string DesktopUriOpener::DesktopAddress(const std::string& uri) {
    if (!uri.starts_with(STORE_APP_LINK)) return uri;
    return std::string(STORE_WEB_PAGE) + uri.substr(STORE_APP_LINK.size());
}

std::unique_ptr<UriOpener> CreateSystemUriOpener() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserUriOpener>();
#else
    return std::make_unique<DesktopUriOpener>();
#endif
}

}  // namespace Engine
