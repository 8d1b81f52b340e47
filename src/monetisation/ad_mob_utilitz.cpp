/*
 * Derives the test device id by reading the Android identifier over the bridge, reducing it to
 * ASCII bytes, hashing those with MD5 and upper-casing the digits. StepAt walks UTF-8 text one
 * sequence at a time, so that GetASCIIBytes can count characters as UTF-16 does.
 */
#include "monetisation/ad_mob_utilitz.h"

#include <cctype>

#include "engine/ads/android_bridge.h"
#include "engine/md5/md5.h"

namespace {

constexpr uint8_t QUESTION_MARK = 63;
constexpr const char* ANDROID_PLAYER_CLASS = "org.skipmoor.engine.GamePlayer";

// Length of the UTF-8 sequence a lead byte starts, and how many UTF-16 units it decodes to;
// a stray or invalid byte counts as one unit.
struct Utf8Step {
    size_t Bytes;
    size_t Units;
};

// The continuation check tests the length before it reads, so a sequence cut off at the end of the
// text falls through to the last return and counts as one unit. Leads 0xC0 and 0xC1 do the same,
// being invalid in UTF-8.
Utf8Step StepAt(const std::string& text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    auto continuation = [&](size_t count) {
        for (size_t i = 1; i <= count; ++i)
            if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        return true;
    };
    if (lead < 0x80) return {1, 1};
    if (lead >= 0xC2 && lead <= 0xDF && continuation(1)) return {2, 1};
    if (lead >= 0xE0 && lead <= 0xEF && continuation(2)) return {3, 1};
    if (lead >= 0xF0 && lead <= 0xF4 && continuation(3)) return {4, 2};  // a surrogate pair
    return {1, 1};
}

}  // namespace

// The seven UTF-8 bytes of "aé😀" become four: 'a', one '?' for the two-byte letter and two for the
// surrogate pair. Bytes is at least 1, so the loop moves on even over invalid input.
std::vector<uint8_t> AdMobUtilitz::GetASCIIBytes(const std::string& str) {
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at < str.size();) {
        Utf8Step step = StepAt(str, at);
        if (step.Bytes == 1 && static_cast<unsigned char>(str[at]) < 0x80)
            bytes.push_back(static_cast<uint8_t>(str[at]));
        else bytes.insert(bytes.end(), step.Units, QUESTION_MARK);
        at += step.Bytes;
    }
    return bytes;
}

// Hashes the reduced bytes, not the UTF-8 ones, so "é" has the digest of "?".
std::string AdMobUtilitz::CalculateMD5Hash(const std::string& input) {
    return CalculateMD5Hash(GetASCIIBytes(input));
}

std::string AdMobUtilitz::CalculateMD5Hash(const std::vector<uint8_t>& input) {
    return Engine::Md5Hex({reinterpret_cast<const char*>(input.data()), input.size()});
}

std::string AdMobUtilitz::GetTestDeviceId() {
    std::string id = CalculateMD5Hash(GetASCIIBytes(GetAndroidId()));
    // The cast to unsigned char keeps the argument in the range std::toupper is defined for.
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

std::string AdMobUtilitz::GetAndroidId() {
    Engine::AndroidBridge& bridge = Engine::AndroidBridge::Current();
    // The engine's Android host keeps the running activity in a static field of its player class.
    auto activity = bridge.GetStaticObjectField(ANDROID_PLAYER_CLASS, "currentActivity");
    // Each object is needed for the next call, so a missing one ends the chain with "".
    if (!activity) return "";
    auto resolver = bridge.CallObjectMethod(*activity, "getContentResolver");
    if (!resolver) return "";
    std::string name =
        bridge.GetStaticStringField("android.provider.Settings$Secure", "ANDROID_ID");
    return bridge.CallStaticStringMethod("android.provider.Settings$Secure", "getString", *resolver,
                                         name);
}
