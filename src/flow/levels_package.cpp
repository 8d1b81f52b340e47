/*
 * Reads the level catalogue from its JSON resource and answers load and parse errors with a log
 * line and an empty catalogue, so callers need no error handling of their own for these.
 */
#include "flow/levels_package.h"

#include "engine/json/json.h"
#include "engine/util/log.h"
#include "engine/util/resources.h"

namespace Skipmoor {

std::string LevelMetadata::LevelName() const { return levelName.empty() ? "Untitled" : levelName; }

std::string LevelMetadata::SceneName() const {
    Engine::Log::Info("Scene Name : " + scene);
    return scene;
}

LevelsPackage LevelsPackage::Load() {
    try {
        std::optional<std::string> text = Engine::Resources::LoadData(ResourcePath);
        // A missing asset also gives an empty catalogue, but logs nothing here.
        if (!text) return {};
        return Engine::FromJson<LevelsPackage>(*text, ResourcePath);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error(error.what());
    } catch (const Engine::ResourceError& error) {
        Engine::Log::Error(error.what());
    }
    return {};
}

}  // namespace Skipmoor
