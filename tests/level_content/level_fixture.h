#pragma once
// A level scene in a headless world: the level root, "Player" and a builder whose templates are
// bare pieces named after their fields, each with a sprite renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/util/random.h"
#include "engine/util/resources.h"
#include "engine/util/settings_store.h"
#include "engine/util/temporary_folder.h"
#include "engine/world.h"
#include "entities/interactive_goal_controller.h"
#include "entities/interactive_sign_controller.h"
#include "level_content/level_generate.h"
#include "level_content/level_style_handler.h"

// One clone below the builder, as the tests compare them.
struct Piece {
    std::string Name;
    Engine::Vec3 Position;
    bool Removed = false;
    bool operator==(const Piece&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Piece& piece) {
    return out << piece.Name << " (" << piece.Position.x << ", " << piece.Position.y << ", "
               << piece.Position.z << ")" << (piece.Removed ? " removed" : "");
}

// Equal names and removal, positions equal to float precision.
inline ::testing::AssertionResult Near(const Piece& actual, const Piece& expected) {
    const Engine::Vec3 d = actual.Position - expected.Position;
    if (actual.Name == expected.Name && actual.Removed == expected.Removed &&
        std::abs(d.x) < 1e-4f && std::abs(d.y) < 1e-4f && std::abs(d.z) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

inline ::testing::AssertionResult Near(Engine::Vec2 actual, Engine::Vec2 expected) {
    if (std::abs(actual.x - expected.x) < 1e-4f && std::abs(actual.y - expected.y) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

struct LevelFixture : ::testing::Test {
    LevelFixture() {
        Engine::Settings::Open(folder.Path() / "settings");
        Engine::Resources::SetRoot(folder.Path());
        // The style's pictures are held apart from the sprite cache: without this they would be
        // the last test's, from its folder. The empty folder has none, and the cache forgets it.
        Level::LevelStyleHandler::SetLevelStyle(Level::Enums::LevelStyle::None);
        Engine::Sprites::ClearCache();
        Engine::SceneObject& level = world.CreateObject("Level");
        player = &world.CreateObject("Player", &level);
        player->SetPosition({2.56f, 2.56f, 0.0f});
        // Inactive, so that frames do not run the level start; a test that wants it activates it.
        Engine::SceneObject& generator = world.CreateObject("LevelGenerator", &level);
        generator.SetActive(false);
        builder = &generator.AddComponent<Skipmoor::Level_generate>();
        using G = Skipmoor::Level_generate;
        for (G::Template field : G::AllTemplates()) {
            Engine::Prefab prefab = Engine::Prefab::Create(std::string(G::TemplateName(field)));
            prefab.Root().AddComponent<Engine::SpriteRenderer>();
            builder->*field = prefab;
        }
        builder->Sign.Root().AddComponent<Skipmoor::InteractiveSignController>();
        builder->Goal.Root().AddComponent<Skipmoor::InteractiveGoalController>();
    }
    ~LevelFixture() override {
        Engine::Random::ClearScript();
        Engine::Settings::Close();
    }

    // A copy of the build's pictures beside the test's level files, for tests that count every
    // error line of a level start (a missing picture is one). A copy, so that a test writing
    // pictures never touches the build's.
    void CopyBuildPictures() {
        std::filesystem::copy(std::filesystem::path(SKIPMOOR_ASSET_DIR) / "Images",
                              folder.Path() / "Images", std::filesystem::copy_options::recursive);
    }

    void WriteResource(const std::string& path, const std::string& text) {
        std::filesystem::path file = folder.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::vector<Piece> Pieces() const {
        std::vector<Piece> pieces;
        const Engine::SceneObject& owner = builder->Owner();
        for (size_t i = 0; i < owner.ChildCount(); ++i) {
            const Engine::SceneObject& child = owner.Child(i);
            pieces.push_back({child.Name(), child.Position(), child.IsDestroyRequested()});
        }
        return pieces;
    }

    std::vector<Piece> PiecesNamed(const std::string& name) const {
        std::vector<Piece> named;
        for (const Piece& piece : Pieces())
            if (piece.Name == name) named.push_back(piece);
        return named;
    }

    Engine::TemporaryFolder folder;
    Engine::World world;
    Engine::SceneObject* player = nullptr;
    Skipmoor::Level_generate* builder = nullptr;
};
