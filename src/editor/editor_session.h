#pragma once
// What the editor holds between scene changes: the level being edited, its undo history, the
// tool in hand, the view, the keyboard cursor and the bot's last verdict. It is class-wide, so
// that playing the level and coming back finds the editor exactly as it was left.
//
// Gestures: a pencil or eraser stroke is BeginStroke, PaintAt for every cell the pointer
// crosses, EndStroke; a rectangle is BeginStroke at one corner and EndStroke at the other. Each
// gesture that changed something is one undo step. With the selection tool the same gesture
// spans the selection instead; the fill and the picker act where the gesture begins.
//
// The selection: Copy keeps its cells as a part, Cut and Delete empty them, Flip turns them
// over; Paste and Move take a part in hand, which follows the cursor (floatAt is its top left)
// until a gesture or Place puts it down. Each change of the level is one undo step, a move
// included (its cells leave and arrive in the same step).
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "editor/edit_history.h"
#include "editor/level_document.h"
#include "editor/level_edits.h"
#include "editor/level_verdict.h"
#include "engine/lang/message.h"
#include "engine/math.h"

namespace Skipmoor::Editor {

enum class Tool { Pencil, Rectangle, Eraser, Select, Fill, Picker };
// The start and the goal flag: a level holds one of each at most.
bool IsSingleKind(LevelItemType kind);
// The tool's name on its button.
const char* ToolName(Tool tool);

class EditorSession {
public:
    static EditorSession& Current();
    // A fresh editor with an empty level (a start, ground and a flag to begin with).
    static void Reset();

    const LevelDocument& Level() const { return _level; }
    EditHistory& History() { return _history; }

    // Replaces the level (a file opened): the history starts again.
    void Load(LevelDocument level, std::string name);
    // Any other change of the level, as one undo step; false when it changed nothing.
    template <class Edit>
    bool Change(Edit change) {
        LevelDocument before = _level;
        if (!change(_level)) return false;
        KeepOneStartAndFlag(before);
        _history.Record(before, _level);
        Touch();
        return true;
    }
    bool Undo();
    bool Redo();

    // The gestures of the pencil, the eraser and the rectangle.
    void BeginStroke(Cell cell);
    void PaintAt(Cell cell);
    void EndStroke(Cell cell);
    void CancelStroke();
    bool InStroke() const { return _strokeStart.has_value(); }
    // The other corner while a rectangle is being drawn.
    std::optional<Cell> RectangleAnchor() const;

    // The kind the pencil and the rectangle place (None for the eraser).
    LevelItemType PaintKind() const;
    // Takes a tool (kind None), or a kind to paint with the pencil or the rectangle in hand.
    void ChooseTool(Tool tool, LevelItemType kind);
    // The selection's edits; each is false when there is no selection (or nothing changed).
    bool Copy();
    bool Cut();
    bool Delete();
    // Flips the part in hand, or else the selected cells in the level.
    bool Flip();
    // Takes a part in hand (the last one copied when none is given); false when there is none.
    bool Paste(std::optional<LevelPart> part = std::nullopt);
    // Takes the selected cells in hand, to be put down elsewhere.
    bool Move();
    // Puts the part in hand down with its top left at the cell; the selection becomes it.
    bool Place(Cell topLeft);
    void DropHeldPart();
    const std::optional<LevelPart>& HeldPart() const { return _held; }
    // Every cell of the kind under the cell becomes the kind in hand.
    bool ReplaceAllAt(Cell cell);

    // Zooms the view by a factor of the cells across it, within the limits (a pinch, as the
    // fingers move).
    void ZoomBy(float factor);
    // Zooms in (steps > 0) or out by whole steps of ZOOM_STEPS, from the step nearest the view.
    void ZoomStep(int steps);
    // Settles the view on the step nearest it (a pinch, once the fingers lift).
    void SnapZoom() { ZoomStep(0); }

    // The zoom's steps, in cells across the screen, from the nearest to the farthest.
    static constexpr float ZOOM_STEPS[] = {6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 160};
    static constexpr float MIN_CELLS_ACROSS = ZOOM_STEPS[0];
    static constexpr float MAX_CELLS_ACROSS = ZOOM_STEPS[std::size(ZOOM_STEPS) - 1];

    Tool tool = Tool::Pencil;
    LevelItemType kind = LevelItemType::Land;
    // The view: the world point at the middle of the grid area and the cells shown across it.
    Engine::Vec2 viewCenter;
    float cellsAcross = 24.0f;
    // Whether the grid's lines are drawn.
    bool showGrid = true;
    Cell cursor;
    // The name the level was saved or opened under; empty for a new level.
    std::string name;
    std::optional<CellArea> selection;
    // The last part copied or cut.
    std::optional<LevelPart> copied;
    Cell floatAt;
    // A short word on what an edit did besides what was asked (the start moved); the scene shows
    // it and clears it.
    Engine::Message notice;
    // The bot's last verdict on the level as it is now; cleared by every change.
    std::optional<LevelVerdict> verdict;
    // Bumped by every change of the level, so views know when to redraw.
    int revision = 0;
    bool unsaved = false;
    // The autosave (LevelLibrary::Autosave): the revision written last (-1 for none this run),
    // and whether the one kept from the last run has been offered back.
    int autosaved = -1;
    bool restoreOffered = false;
    // The names of the pictures of "My levels" whose level could not be drawn this run.
    std::set<std::string> undrawablePictures;

private:
    void Touch();
    // A level has one start and one flag at most: of two, the one just placed stays and the
    // other goes, and `notice` says so.
    void KeepOneStartAndFlag(const LevelDocument& before);

    LevelDocument _level;
    EditHistory _history;
    // The gestures of the tools that act at once or span the selection.
    bool ActAt(Cell cell);
    std::optional<LevelPart> _held;
    // Where the part in hand was lifted from, when it is being moved.
    std::optional<CellArea> _liftedFrom;
    std::optional<Cell> _strokeStart;
    std::optional<LevelDocument> _beforeStroke;
};

// A small level to start from: ground along the bottom, the start on the left and the flag on
// the right.
LevelDocument StarterLevel();

}  // namespace Skipmoor::Editor
