#pragma once
// The level catalogue: a data asset listing, per level in order, a name and a scene.
#include <string>
#include <vector>

namespace Skipmoor {

class LevelMetadata {
public:
    // The catalogued name, or "Untitled" when it is empty.
    std::string LevelName() const;
    void SetLevelName(std::string name) { levelName = std::move(name); }
    // Logs "Scene Name : " with the scene's name and returns the name.
    std::string SceneName() const;

    std::string scene;
    std::string levelName;

    template <class F>
    void Fields(F& f) {
        f("scene", scene);
        f("levelName", levelName);
    }
};

class LevelsPackage {
public:
    static constexpr const char* ResourcePath = "LevelsPackage";
    // The catalogue from the resource store; empty when the asset is missing or unreadable.
    static LevelsPackage Load();

    std::vector<LevelMetadata> metadataList;

    template <class F>
    void Fields(F& f) {
        f("metadataList", metadataList);
    }
};

}  // namespace Skipmoor
