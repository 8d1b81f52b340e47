#pragma once
// A level made in the editor, played in place of a numbered one. While it is set, the level
// start builds it from its two texts, and the gameplay scene neither stores progress nor the best
// score for it (only its best time, level_content/level_key.h), offers no next level and leaves
// to the scene it came from. Class-wide, so it
// holds across scene changes and in the worlds the playtest bot makes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Skipmoor {

struct CustomLevelFiles {
    // Shown on the intro and used in error messages.
    std::string Name;
    std::string Content;
    std::string Settings;
    // The scene that quitting, the game over and the win screen lead back to.
    std::string ReturnScene;
    // A try-out from the editor of the level being made: a win keeps no best time (every edit
    // makes another level).
    bool TryOut = false;
    // Called at each win, with the run's exact time in seconds: a level of the community
    // catalogue tells the catalogue of its clear. It goes with the level, so that a world beside
    // that plays the same level (the bot's) calls none.
    std::function<void(double seconds)> OnWin = nullptr;
};

class CustomLevel {
public:
    static void Set(CustomLevelFiles files) { _current = std::move(files); }
    static void Clear() { _current.reset(); }
    // Trades the level set with one kept for a world beside the running one.
    static void Exchange(std::optional<CustomLevelFiles>& other) noexcept { _current.swap(other); }
    // Absent while numbered levels are played.
    static const CustomLevelFiles* Current() { return _current ? &*_current : nullptr; }
    // A made level has no number of its own: wherever it is shown (the editor, a play, its
    // picture, render-level) it is built as this one, which seeds the random generator and so
    // draws the same random style everywhere.
    static constexpr int32_t LEVEL_NUMBER = 1;
    // Set to open the editor with "My levels" shown: asked from the level select, or back from
    // playing one of them.
    static inline bool ShowMyLevels = false;

private:
    static inline std::optional<CustomLevelFiles> _current;
};

}  // namespace Skipmoor
