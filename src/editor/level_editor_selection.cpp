// The editor's selection and its commands: the edit bar's buttons, Ctrl with C, X, V, Z, Y and S,
// and the list of the editor's keys that '?' opens. A copy goes on the clipboard as a part code
// (level_content/level_part_code.h) too, so it pastes into a level of another game or device.
#include <string>
#include <utility>

#include "editor/level_editor_scene.h"
#include "engine/actions/key_names.h"
#include "engine/system/clipboard.h"
#include "engine/util/log.h"
#include "game_core/cell_kinds.h"
#include "game_core/game_actions.h"
#include "level_content/level_code.h"
#include "level_content/level_part_code.h"

namespace Skipmoor::Editor {

namespace {

using Controls::Down;

constexpr const char* SELECT_FIRST = "Select some cells first: choose Select, then drag over them.";

std::string SizeOf(const LevelPart& part) {
    return std::to_string(part.Columns) + (part.Columns == 1 ? " column" : " columns") + " by " +
           std::to_string(part.Rows) + (part.Rows == 1 ? " row" : " rows");
}

std::string KeyOf(Action action) { return Engine::KeyName(Controls::KeyOf(action)); }

}  // namespace

void LevelEditorScene::HandleCommandKeys() {
    EditorSession& session = EditorSession::Current();
    if (CommandHeld()) {
        const std::pair<Action, void (LevelEditorScene::*)()> commands[] = {
            {Action::EditCopy, &LevelEditorScene::CopyButtonOnClick},
            {Action::EditCut, &LevelEditorScene::CutButtonOnClick},
            {Action::EditPaste, &LevelEditorScene::PastePartOnClick},
            {Action::EditUndo, &LevelEditorScene::UndoButtonOnClick},
            {Action::EditRedo, &LevelEditorScene::RedoButtonOnClick},
            {Action::EditSave, &LevelEditorScene::SaveButtonOnClick},
        };
        for (const auto& [action, command] : commands) {
            if (Down(action)) (this->*command)();
        }
    } else if (Down(Action::EditHelp)) {
        HelpButtonOnClick();
    }
    if (session.HeldPart() && Controls::Down(Action::Back)) {
        Controls::Take(Action::Back);
        session.DropHeldPart();
        Say("The part in hand is put away; the level is as it was.");
    }
}

bool LevelEditorScene::CopySelection() {
    EditorSession& session = EditorSession::Current();
    if (!session.Copy()) {
        Say(SELECT_FIRST);
        return false;
    }
    if (!Engine::Clipboard::SetText(::Level::LevelPartCode::Encode(*session.copied))) {
        Engine::Log::Error("The clipboard refused a part; it pastes in this game only.");
    }
    return true;
}

void LevelEditorScene::CopyButtonOnClick() {
    if (!CopySelection()) return;
    Say("Copied " + SizeOf(*EditorSession::Current().copied) +
        ": paste them here or into another level.");
}

void LevelEditorScene::CutButtonOnClick() {
    if (!CopySelection()) return;
    EditorSession& session = EditorSession::Current();
    session.Delete();
    Say("Cut " + SizeOf(*session.copied) + ": paste them where they should go.");
}

void LevelEditorScene::PastePartOnClick() {
    EditorSession& session = EditorSession::Current();
    const std::string text = Engine::Clipboard::Text();
    std::optional<LevelPart> part;
    if (::Level::LevelPartCode::IsPartText(text)) {
        try {
            part = ::Level::LevelPartCode::Decode(text);
        } catch (const ::Level::LevelCodeError& error) {
            Say(std::string("Cannot paste: ") + error.what() + ".");
            return;
        }
    }
    if (!session.Paste(std::move(part))) {
        Say("Nothing to paste: copy some cells first.");
        return;
    }
    Say("Move the part and click, tap or press " + KeyOf(Action::EditApply) +
        " to place it; F flips it and Escape puts it away.");
}

void LevelEditorScene::MoveButtonOnClick() {
    if (!EditorSession::Current().Move()) {
        Say(SELECT_FIRST);
        return;
    }
    Say("Move the part and click, tap or press " + KeyOf(Action::EditApply) + " to place it.");
}

void LevelEditorScene::FlipButtonOnClick() {
    if (!EditorSession::Current().Flip()) Say("Select some cells to flip first.");
}

void LevelEditorScene::DeleteButtonOnClick() {
    if (!EditorSession::Current().Delete()) Say("Select some cells to delete first.");
}

void LevelEditorScene::ReplaceButtonOnClick() {
    EditorSession& session = EditorSession::Current();
    const LevelItemType from = session.Level().At(session.cursor);
    if (!session.ReplaceAllAt(session.cursor)) {
        Say("Put the cursor on a cell of the kind to replace, and choose the kind to put there.");
        return;
    }
    Say("Every cell of " + ::Level::Enums::ToString(from) + " is now " +
        ::Level::Enums::ToString(session.kind) + ".");
}

void LevelEditorScene::HelpButtonOnClick() {
    struct Line {
        std::string Keys;
        const char* Does;
    };
    auto ctrl = [](Action action) { return "Ctrl+" + KeyOf(action); };
    const Line lines[] = {
        {"Arrows, " + KeyOf(Action::EditApply), "move the cursor and use the tool there"},
        {KeyOf(Action::EditPencil) + " " + KeyOf(Action::EditRectangle) + " E " +
             KeyOf(Action::EditSelect) + " " + KeyOf(Action::EditFill) + " " +
             KeyOf(Action::EditPicker),
         "pencil, rectangle, eraser, select, fill, picker"},
        {KeyOf(Action::EditNextKind), "the next kind in the palette"},
        {ctrl(Action::EditCopy) + " " + ctrl(Action::EditCut) + " " + ctrl(Action::EditPaste),
         "copy, cut and paste the selection"},
        {KeyOf(Action::EditMove) + " " + KeyOf(Action::EditFlip) + " " + KeyOf(Action::EditDelete),
         "move, flip left to right and delete the selection"},
        {ctrl(Action::EditUndo) + " " + ctrl(Action::EditRedo) + " " + ctrl(Action::EditSave),
         "undo, redo and save"},
        {KeyOf(Action::EditPlay) + " " + KeyOf(Action::EditPlayHere) + ", " +
             KeyOf(Action::EditFocus),
         "play the level, play it from the cursor, move to the buttons"},
        {KeyOf(Action::EditZoomIn) + " " + KeyOf(Action::EditZoomOut) + ", the wheel, " +
             KeyOf(Action::EditGrid),
         "zoom in and out a step, show or hide the grid's lines"},
        {"Escape", "put away the part in hand, or go back"},
    };
    std::string text;
    for (const Line& line : lines) text += line.Keys + ": " + line.Does + ".\n";
    Help->Show("The editor's keys", text);
}

}  // namespace Skipmoor::Editor
