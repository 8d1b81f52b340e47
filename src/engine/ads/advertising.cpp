/*
 * Holds the one Advertising object in use, a desktop one until Install replaces it, whose
 * interstitials drop requests and never report an advert.
 */
#include "engine/ads/advertising.h"

namespace Engine {
namespace {

// No advertising network on desktop: a request is accepted and never fills.
class DesktopInterstitial : public Interstitial {
public:
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

// Built at the first call, so Current works without a prior Install.
std::unique_ptr<Advertising>& Installed() {
    static std::unique_ptr<Advertising> sdk = std::make_unique<DesktopAdvertising>();
    return sdk;
}

}  // namespace

std::unique_ptr<Interstitial> DesktopAdvertising::CreateInterstitial(const std::string&) {
    return std::make_unique<DesktopInterstitial>();
}

Advertising& Advertising::Current() { return *Installed(); }

void Advertising::Install(std::unique_ptr<Advertising> sdk) {
    // Null puts the desktop object back, so Current can dereference without a check. The replaced
    // object is destroyed here, which ends references obtained from Current.
    Installed() = sdk ? std::move(sdk) : std::make_unique<DesktopAdvertising>();
}

}  // namespace Engine
