#pragma once
// A picture of a whole level as the game builds it: every piece, the walls and the backdrop, and
// the player at the start, seen straight on, without a window. The level is built in a world of
// its own (a playtest attempt) and framed with two cells around its pieces and the start, over
// the sky colour of the level's camera; the camera's own backdrop travels with the camera and is
// left out. render-level and the pictures of "My levels" are drawn this way.
//
// The level may be built beside a running game (the editor's world): while the picture lives its
// world is the current one, with singletons of its own, and when it goes the game finds what the
// building touched as it was: its singletons, the input, the custom level and the style's pictures.
//
//   LevelPicture picture({1, INFINITY_LEVEL_SCENE, &AddSimulationServices}, files);
//   picture.WritePng(16.0f, "level.png");  // 16 pixels per cell
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/input.h"
#include "engine/math.h"
#include "flow/custom_level.h"
#include "game_core/level_enums.h"
#include "game_core/singleton.h"
#include "level_attempt/level_attempt.h"

namespace Skipmoor {

class LevelPicture {
public:
    // Builds the level of the setup: the given level files, or else the custom level set, or else
    // the setup's numbered level. A level that cannot be built raises the attempt's error.
    explicit LevelPicture(const Attempts::AttemptSetup& setup,
                          std::optional<CustomLevelFiles> level = std::nullopt);

    // The world rectangle drawn, in world units.
    Engine::Rect Area() const { return _area; }
    Engine::Color Background() const { return _background; }
    // The most pixels per cell (at most maxPixelsPerCell) at which the picture fits in a box of
    // width x height pixels.
    float PixelsPerCellWithin(int width, int height, float maxPixelsPerCell) const;

    // The picture at that many pixels per cell; nullptr with an error line when it cannot be drawn.
    std::shared_ptr<Engine::Image> Draw(float pixelsPerCell, const std::string& name) const;
    // The same written as a PNG file; false with an error line when it cannot be.
    bool WritePng(float pixelsPerCell, const std::filesystem::path& file) const;

private:
    // What the game outside the picture's world holds, put back when the picture goes. Made
    // before the attempt and ended after it.
    class KeptState {
    public:
        explicit KeptState(std::optional<CustomLevelFiles> level);
        ~KeptState();
        KeptState(const KeptState&) = delete;
        KeptState& operator=(const KeptState&) = delete;

    private:
        SingletonScope _singletons;
        Engine::InputState _input;
        std::optional<CustomLevelFiles> _customLevel;
        ::Level::Enums::LevelStyle _style;
    };

    KeptState _kept;
    Attempts::LevelAttempt _attempt;
    Engine::Rect _area;
    Engine::Color _background{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace Skipmoor
