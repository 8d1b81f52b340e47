#pragma once
// The soak's visits to the level editor: opened from the title's pencil, the random player paints
// random cells with random kinds and tools, resizes, undoes and redoes, saves under ordinary and
// hostile names (which the library must refuse with a line in the status, nothing logged as an
// error), opens "My levels" to open, copy, rename, delete or play a level, runs the bot's check
// to its verdict or stops it, test-plays the level, and goes back to the title.
#include <random>

#include "headless/soak_hands.h"

namespace Skipmoor::Editor {
class LevelEditorScene;
}

namespace Skipmoor::Headless {

struct EditorCounts {
    long long Visits = 0;
    long long Strokes = 0;
    long long Resizes = 0;
    long long UndosRedos = 0;
    long long Saves = 0;
    long long RefusedNames = 0;
    long long LibraryActions = 0;
    long long Checks = 0;
    long long Verdicts = 0;
    long long CheckCancels = 0;
    long long TestPlays = 0;
};

class EditorVisit : public SoakHands {
public:
    EditorVisit(HeadlessGame& game, std::mt19937& random, EditorCounts& counts)
        : SoakHands(game, random), _counts(counts) {}

    // The editor has just been opened from the title.
    void Enter();
    // One short burst of editing; the last of a visit leaves for the title or a test play.
    void Act();

private:
    Editor::LevelEditorScene& Scene();
    void Paint(Editor::LevelEditorScene& editor);
    void Save();
    void Type(const std::string& panel);
    void InLibrary();
    void Check(const Editor::LevelEditorScene& editor);
    void Leave();
    void GoBack();
    void CloseStrayPanels();

    EditorCounts& _counts;
    double _since = 0.0;
};

}  // namespace Skipmoor::Headless
