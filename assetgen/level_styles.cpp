/*
 * Adds the pictures that change with the level style, namely ground, enemy, backdrop and sky, to a
 * folder named after the style. The level preview builds the same folder path to find them again.
 */
#include "backgrounds.h"
#include "faces.h"
#include "families.h"
#include "land_tiles.h"

namespace AssetGen {

void AddLevelStyles(AssetSink& sink) {
    // The backdrop and sky are asked for by index and the others by look, so i has to mean the
    // same style in both.
    for (int i = 0; i < STYLE_COUNT; ++i) {
        const StyleLook& style = Styles()[i];
        const std::string folder = "Images/LevelStyle/" + style.Name + "/";
        sink.AddPicture(folder + "Land", DrawLand(style),
                        style.Name + " ground tile, seamless both ways");
        sink.AddPicture(folder + "WalkingEnemy", DrawStyleEnemy(style),
                        style.Name + " walking enemy, facing right");
        // The level builder lays the backdrop out from its bottom-left corner.
        sink.AddPicture(folder + "Background", DrawStyleBackground(i),
                        style.Name + " backdrop, tiles horizontally", 1, Pivot{0.0, 0.0});
        sink.AddPicture(folder + "Sky", DrawStyleSky(i),
                        style.Name + " sky that travels with the camera, tiles horizontally");
    }
}

}  // namespace AssetGen
