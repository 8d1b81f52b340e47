/*
 * Checks when interstitials are requested and shown, how the test device id is derived, and which
 * address RateUs opens. The fakes pass one FakeNetwork along by reference, from the installed
 * advertising to each interstitial, so a test arranges a load and counts requests and shows in one
 * place. Advertising and bridge are installed for the whole program, so the fixture has to take
 * them out again. A frame must run before the first ask, because the first request goes out at the
 * component's start.
 */
#include "monetisation/ad_manager.h"

#include <gtest/gtest.h>

#include "engine/ads/android_bridge.h"
#include "engine/system/uri_opener.h"
#include "engine/world.h"
#include "monetisation/ad_mob_utilitz.h"
#include "monetisation/rate_manager.h"

namespace {

// An advertising SDK whose interstitials load when the test says so.
struct FakeNetwork {
    std::vector<Engine::AdRequest> requests;
    int shown = 0;
    bool fillNext = false;
};

class FakeInterstitial : public Engine::Interstitial {
public:
    explicit FakeInterstitial(FakeNetwork& network) : _network(network) {}
    void LoadAd(const Engine::AdRequest& request) override {
        _network.requests.push_back(request);
        // One fillNext serves one load: the exchange hands over the flag and clears it, so the
        // next load comes back empty unless the test sets it again. Show leaves _loaded alone;
        // only another LoadAd changes it.
        _loaded = std::exchange(_network.fillNext, false);
    }
    bool IsLoaded() const override { return _loaded; }
    void Show() override { ++_network.shown; }

private:
    FakeNetwork& _network;
    bool _loaded = false;
};

class FakeAdvertising : public Engine::Advertising {
public:
    explicit FakeAdvertising(FakeNetwork& network) : _network(network) {}
    std::unique_ptr<Engine::Interstitial> CreateInterstitial(const std::string&) override {
        return std::make_unique<FakeInterstitial>(_network);
    }

private:
    FakeNetwork& _network;
};

// An Android side that knows one device.
class FakeBridge : public Engine::AndroidBridge {
public:
    std::optional<Engine::JavaObject> GetStaticObjectField(const std::string&,
                                                           const std::string&) override {
        return Engine::JavaObject{"Activity", nullptr};
    }
    std::optional<Engine::JavaObject> CallObjectMethod(const Engine::JavaObject&,
                                                       const std::string&) override {
        return Engine::JavaObject{"ContentResolver", nullptr};
    }
    std::string GetStaticStringField(const std::string&, const std::string& field) override {
        // Answers with the field's own name, so a caller that reads ANDROID_ID and passes the
        // result on gives the lookup below the name it matches.
        return field;
    }
    std::string CallStaticStringMethod(const std::string&, const std::string&,
                                       const Engine::JavaObject&,
                                       const std::string& name) override {
        return name == "ANDROID_ID" ? "9774d56d682e549c" : "";
    }
};

struct AdManagerTest : ::testing::Test {
    AdManagerTest() { Engine::Advertising::Install(std::make_unique<FakeAdvertising>(network)); }
    ~AdManagerTest() override {
        // The destructor's body runs before the members are destroyed, so the advertising that
        // refers to network is taken out while network still exists. Dropping the bridge too keeps
        // its device id out of later tests, one of which expects an empty identifier.
        Engine::Advertising::Install(nullptr);
        Engine::AndroidBridge::Install(nullptr);
    }
    // Declared before world and so destroyed after it: components in the world may still hold
    // interstitials that refer to network.
    FakeNetwork network;
    Engine::World world;
};

TEST_F(AdManagerTest, TwoAsksWithOneAdvertLoadedShowOne) {
    network.fillNext = true;
    AdManager& ads = world.CreateObject("AdsRateManager").AddComponent<AdManager>();
    world.Frame(0.016);
    ads.ShowAd();
    // The first ask used up the loaded advert and sent the second request, which found fillNext
    // already false, so this ask has nothing to show.
    ads.ShowAd();
    EXPECT_EQ(network.shown, 1);
    EXPECT_EQ(network.requests.size(), 2u) << "one load at start, one after the show";
}

TEST_F(AdManagerTest, NothingLoadedShowsNothingAndRequestsNothing) {
    AdManager& ads = world.CreateObject("AdsRateManager").AddComponent<AdManager>();
    world.Frame(0.016);
    ads.ShowAd();
    EXPECT_EQ(network.shown, 0);
    EXPECT_EQ(network.requests.size(), 1u);
}

TEST_F(AdManagerTest, RequestsCarryATestDeviceEntryEmptyUnlessTesting) {
    AdManager& ads = world.CreateObject("AdsRateManager").AddComponent<AdManager>();
    world.Frame(0.016);
    ASSERT_EQ(network.requests.back().TestDevices, std::vector<std::string>{""});
    Engine::AndroidBridge::Install(std::make_unique<FakeBridge>());
    ads.isTest = true;
    ads.LoadAd();
    EXPECT_EQ(ads.testId, AdMobUtilitz::GetTestDeviceId());
    EXPECT_EQ(network.requests.back().TestDevices, std::vector<std::string>{ads.testId});
}

TEST(AdMobUtilitzTest, DigestsAreStandardMd5) {
    EXPECT_EQ(AdMobUtilitz::CalculateMD5Hash(std::string("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(AdMobUtilitz::CalculateMD5Hash(std::string("abc")),
              "900150983cd24fb0d6963f7d28e17f72");
    // Off Android the identifier is empty: the test device is the digest of "" in upper case.
    EXPECT_EQ(AdMobUtilitz::GetAndroidId(), "");
    EXPECT_EQ(AdMobUtilitz::GetTestDeviceId(), "D495655882F9D46F63A4F23FEACB0C09");
}

TEST(AdMobUtilitzTest, NonAsciiUnitsBecomeQuestionMarks) {
    using Bytes = std::vector<uint8_t>;
    // A hex escape takes in every hex digit that follows; this one ends because z is not one. A
    // letter from a to f in its place would become part of the escape.
    EXPECT_EQ(AdMobUtilitz::GetASCIIBytes("a\xc3\xa9z"), (Bytes{'a', 63, 'z'}));  // é: one unit
    EXPECT_EQ(AdMobUtilitz::GetASCIIBytes("\xf0\x9f\x98\x80"),
              (Bytes{63, 63}));                                         // emoji: two units
    EXPECT_EQ(AdMobUtilitz::GetASCIIBytes("\xff!"), (Bytes{63, '!'}));  // stray byte
    // The two UTF-8 bytes of é make one unit, hashed as a single 63, so the digest equals that of
    // the one byte.
    EXPECT_EQ(AdMobUtilitz::CalculateMD5Hash(std::string("\xc3\xa9")),
              AdMobUtilitz::CalculateMD5Hash(Bytes{63}));
}

}  // namespace

namespace {

TEST(RateManagerTest, OpensTheStorePageOfTheApp) {
    Engine::World world;
    auto& opener = world.AddService(std::make_unique<Engine::RecordingUriOpener>());
    RateManager& rate = world.CreateObject("Rate").AddComponent<RateManager>();
    rate.appId = "org.skipmoor.game";
    rate.RateUs();
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"market://details?id=org.skipmoor.game"});
}

}  // namespace
