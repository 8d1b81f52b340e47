/*
 * Holds the one AndroidBridge in use, at first a desktop one that answers lookups with nullopt or
 * an empty string, so calling code can take the same path off Android.
 */
#include "engine/ads/android_bridge.h"

namespace Engine {
namespace {

class DesktopBridge : public AndroidBridge {
public:
    std::optional<JavaObject> GetStaticObjectField(const std::string&,
                                                   const std::string&) override {
        return std::nullopt;
    }
    std::optional<JavaObject> CallObjectMethod(const JavaObject&, const std::string&) override {
        return std::nullopt;
    }
    std::string GetStaticStringField(const std::string&, const std::string&) override { return ""; }
    std::string CallStaticStringMethod(const std::string&, const std::string&, const JavaObject&,
                                       const std::string&) override {
        return "";
    }
};

// Created at the first call and kept until the program ends or Install replaces it.
std::unique_ptr<AndroidBridge>& Installed() {
    static std::unique_ptr<AndroidBridge> bridge = std::make_unique<DesktopBridge>();
    return bridge;
}

}  // namespace

AndroidBridge& AndroidBridge::Current() { return *Installed(); }

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
    // A null argument restores the desktop bridge, so the pointer Current dereferences is never
    // empty. The old bridge is destroyed here, so fetch Current again after an Install.
    Installed() = bridge ? std::move(bridge) : std::make_unique<DesktopBridge>();
}

}  // namespace Engine
