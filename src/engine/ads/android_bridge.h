#pragma once
// A bridge to the Android platform's classes: static fields and method calls by name. Off
// Android there are no such classes: every lookup answers absent, and strings read as "".
#include <memory>
#include <optional>
#include <string>

namespace Engine {

// An object of the Android side, opaque to the game.
struct JavaObject {
    std::string ClassName;
    std::shared_ptr<void> Handle;
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;
    virtual std::optional<JavaObject> GetStaticObjectField(const std::string& className,
                                                           const std::string& field) = 0;
    virtual std::optional<JavaObject> CallObjectMethod(const JavaObject& object,
                                                       const std::string& method) = 0;
    virtual std::string GetStaticStringField(const std::string& className,
                                             const std::string& field) = 0;
    virtual std::string CallStaticStringMethod(const std::string& className,
                                               const std::string& method,
                                               const JavaObject& argument,
                                               const std::string& text) = 0;

    static AndroidBridge& Current();
    static void Install(std::unique_ptr<AndroidBridge> bridge);
};

}  // namespace Engine
