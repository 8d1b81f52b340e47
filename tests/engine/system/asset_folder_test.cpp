#include "engine/system/asset_folder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(AssetFolderTest, TheInstalledShareFolderComesBeforeTheBuildTreesAssets) {
    using Paths = std::vector<std::filesystem::path>;
    const Paths expected = {"/opt/game/share/skipmoor", "/opt/game/assets"};
    // SDL's base path ends in a separator; a path without one names the same folder.
    for (const char* folder : {"/opt/game/bin/", "/opt/game/bin", "/opt/game/./bin/"}) {
        EXPECT_EQ(AssetFolderCandidates(folder, "skipmoor"), expected) << folder;
    }
}

}  // namespace
