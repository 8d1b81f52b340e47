#pragma once
// Interstitial adverts, with the calling contract of a mobile advertising SDK: create an
// interstitial for an ad unit, build a request (with test-device entries), load it, ask whether
// an advert is loaded, show it. The SDK loads in the background; all calls come from the main
// thread.
//
// On desktop no SDK exists: DesktopAdvertising's interstitials never report a loaded advert, so
// players see none. Tests install a fake that loads on command.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AdRequest {
    std::vector<std::string> TestDevices;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddTestDevice(std::string id) {
        _request.TestDevices.push_back(std::move(id));
        return *this;
    }
    AdRequest Build() const { return _request; }

private:
    AdRequest _request;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& adUnitId) = 0;

    // The SDK of this platform (the desktop one until another is installed).
    static Advertising& Current();
    static void Install(std::unique_ptr<Advertising> sdk);
};

class DesktopAdvertising : public Advertising {
public:
    std::unique_ptr<Interstitial> CreateInterstitial(const std::string& adUnitId) override;
};

}  // namespace Engine
