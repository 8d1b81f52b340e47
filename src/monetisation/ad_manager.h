#pragma once
// Keeps one interstitial advert loading or loaded, and shows it when the game asks.
#include <memory>
#include <string>

#include "engine/ads/advertising.h"
#include "engine/component.h"

class AdManager : public Engine::Component {
    SKIPMOOR_COMPONENT(AdManager)
public:
    AdManager() = default;
    AdManager(const AdManager& other);

    void Start() override;
    // Shows the advert if one is loaded and starts loading the next; otherwise does nothing.
    void ShowAd();
    void RequestInterstitial();
    void LoadAd();

    std::unique_ptr<Engine::Interstitial> interstitial;
    bool isTest = false;
    std::string adId;
    std::string testId;
};
