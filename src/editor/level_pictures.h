#pragma once
// The small pictures of "My levels": each level drawn as render-level draws it (its real pieces,
// its style's backdrop, the same framing), fitted in a box of WIDTH x HEIGHT pixels. A picture is
// made once for the contents of the level's two files and kept as a PNG in ".pictures/" of the
// library (through the engine's file writer, never through a link), named after an MD5 digest of
// the two texts: a level saved again with other cells or settings gets a new picture, an unchanged
// one (renamed or copied too) is never drawn twice. The level is built quietly (not logged as a
// scene opened), and one that cannot be built is remembered by its picture's name in a set the
// caller keeps for the run: its error is logged once, and it is not built again. A level of more
// than PICTURED_CELLS is pictured by its part around the start.
//
//   LevelPictures pictures(library, botSetup, undrawable);
//   Engine::SpritePtr shown = pictures.Kept(texts);
//   if (!shown) shown = pictures.Draw(texts);  // a few milliseconds
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "editor/level_library.h"
#include "engine/graphics/sprite.h"
#include "engine/util/file_writer.h"
#include "flow/custom_level.h"
#include "level_attempt/level_attempt.h"

namespace Skipmoor::Editor {

class LevelPictures {
public:
    // The box a picture fits in, in pixels: about twice its place in the list at 1280 x 720, so
    // that it stays sharp on large screens.
    static constexpr int WIDTH = 420;
    static constexpr int HEIGHT = 160;
    // Small levels are not blown up beyond render-level's own scale.
    static constexpr float MAX_PIXELS_PER_CELL = 16.0f;
    // A larger level is pictured by its part around the start (every row, as many columns as
    // fit in this many cells), which is built and drawn within a frame or two: a level at the
    // reader's cap takes seconds to build, and WIDTH pixels across would give a cell a tenth of
    // a pixel.
    static constexpr size_t PICTURED_CELLS = 16384;

    // The pictures of the library's levels. setup names the level scene and its services, as
    // for the bot; undrawable holds the names of the pictures that could not be drawn and must
    // outlive this.
    LevelPictures(const LevelLibrary& library, Attempts::AttemptSetup setup,
                  std::set<std::string>& undrawable);

    // The name of the picture of a level's texts (32 hex digits and ".png").
    static std::string FileName(const CustomLevelFiles& level);
    // The picture kept for these texts; nullptr when none is kept yet, or when what is kept is
    // not a PNG within WIDTH x HEIGHT (said in an error line; the next Draw replaces it).
    Engine::SpritePtr Kept(const CustomLevelFiles& level) const;
    // Builds and draws the level now and keeps its picture; nullptr with an error line when the
    // level cannot be built or drawn (a picture that cannot be kept is still returned), and
    // nullptr without one when it could not be drawn before.
    Engine::SpritePtr Draw(const CustomLevelFiles& level) const;
    // Deletes the kept pictures of texts not among these levels' (levels changed or deleted);
    // nothing in a read-only library.
    void KeepOnly(const std::vector<CustomLevelFiles>& levels) const;

private:
    Engine::FileArea _area;
    std::filesystem::path _folder;  // within _area
    bool _readOnly;
    Attempts::AttemptSetup _setup;
    std::set<std::string>* _undrawable;
};

}  // namespace Skipmoor::Editor
