/*
 * Start and each successful show create a fresh interstitial and request its advert at once, so
 * the next one can load while the game runs.
 */
#include "monetisation/ad_manager.h"

#include "monetisation/ad_mob_utilitz.h"

// A copy (a clone of the scene) starts with no advert of its own.
AdManager::AdManager(const AdManager& other)
    : Engine::Component(other), isTest(other.isTest), adId(other.adId) {}

void AdManager::Start() {
    RequestInterstitial();
    LoadAd();
}

void AdManager::RequestInterstitial() {
    interstitial = Engine::Advertising::Current().CreateInterstitial(adId);
}

void AdManager::LoadAd() {
    testId = "";
    if (isTest) testId = AdMobUtilitz::GetTestDeviceId();
    Engine::AdRequestBuilder builder;
    builder.AddTestDevice(testId);
    // The interstitial must exist by now, so RequestInterstitial has to run first.
    interstitial->LoadAd(builder.Build());
}

void AdManager::ShowAd() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    RequestInterstitial();
    LoadAd();
}
