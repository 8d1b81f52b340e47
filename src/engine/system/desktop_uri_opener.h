#pragma once
// The desktop's URI handler: the system opener (xdg-open) started with the URI as its one
// argument, without a shell, and not waited for; its exit is checked at the start of each later
// frame and a failure is logged as an error. A store app link has no handler on a desktop, so
// "market://details?id=..." opens as the store's web page.
#include <sys/types.h>
#include <string>
#include <vector>

#include "engine/system/uri_opener.h"

namespace Engine {

class DesktopUriOpener : public UriOpener {
public:
    explicit DesktopUriOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    // The address a desktop opens for a URI: a store app link becomes the store's web page,
    // anything else is kept.
    static std::string DesktopAddress(const std::string& uri);
    // Reaps openers that have ended; an error line for each that failed.
    void BeginFrame() override;
    size_t RunningCount() const { return _running.size(); }

protected:
    bool Launch(const std::string& uri, std::string& error) override;

private:
    struct Running {
        pid_t Pid;
        std::string Address;
    };
    std::string _program;
    std::vector<Running> _running;
};

}  // namespace Engine
