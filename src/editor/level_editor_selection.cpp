// The editor's selection and its commands: the edit bar's buttons, Ctrl with C, X, V, Z, Y and S,
// and the list of the editor's keys that '?' opens. A copy goes on the clipboard as a part code
// (level_content/level_part_code.h) too, so it pastes into a level of another game or device.
#include <string>
#include <utility>

#include "editor/level_editor_scene.h"
#include "editor/palette_names.h"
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

Engine::Message SelectFirst() {
    return Engine::Tr("Select some cells first: choose Select, then drag over them.");
}

// "3 columns by 1 row", for the messages of a part in hand.
Engine::Message SizeOf(const LevelPart& part) {
    // Each number gets a message of its own because TrN picks the plural by a single count.
    return Engine::Tr("{columns} by {rows}")
        .With("columns", Engine::TrN("{count} column", "{count} columns", part.Columns))
        .With("rows", Engine::TrN("{count} row", "{count} rows", part.Rows));
}

// Asks for the key at the moment of the call, so the messages and the help name the key that is
// bound then.
std::string KeyOf(Action action) { return Engine::KeyName(Controls::KeyOf(action)); }

}  // namespace

// Called from HandleGridInput, and so only while no panel is open and the buttons do not have the
// focus.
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
        // The loop does not stop at the first match: two commands pressed in the same frame both
        // run, in the order of the table, so a copy comes before a paste.
        for (const auto& [action, command] : commands) {
            if (Down(action)) (this->*command)();
        }
    } else if (Down(Action::EditHelp)) {
        HelpButtonOnClick();
    }
    if (session.HeldPart() && Controls::Down(Action::Back)) {
        // HandleGridInput tests for Back right after this method. Taking the action here keeps the
        // same press from also leaving the editor.
        Controls::Take(Action::Back);
        session.DropHeldPart();
        Say(Engine::Tr("The part in hand is put away; the level is as it was."));
    }
}

// On true, session.copied holds a part, which is why Copy and Cut may read it without a check.
bool LevelEditorScene::CopySelection() {
    EditorSession& session = EditorSession::Current();
    if (!session.Copy()) {
        Say(SelectFirst());
        return false;
    }
    // A refusal by the clipboard is logged but does not count as a failure, since the part is
    // already in session.copied and can be pasted from there.
    if (!Engine::Clipboard::SetText(::Level::LevelPartCode::Encode(*session.copied))) {
        Engine::Log::Error("The clipboard refused a part; it pastes in this game only.");
    }
    return true;
}

void LevelEditorScene::CopyButtonOnClick() {
    if (!CopySelection()) return;
    Say(Engine::Tr("Copied {size}: paste them here or into another level.")
            .With("size", SizeOf(*EditorSession::Current().copied)));
}

void LevelEditorScene::CutButtonOnClick() {
    if (!CopySelection()) return;
    EditorSession& session = EditorSession::Current();
    // Comes after the copy, so with nothing selected, nothing is removed.
    session.Delete();
    // The size is taken from the copied part, because the cells themselves have just been deleted.
    Say(Engine::Tr("Cut {size}: paste them where they should go.")
            .With("size", SizeOf(*session.copied)));
}

// The clipboard is asked first, so a part copied in another game is found. If it holds some other
// text, part stays empty and Paste is left to use what the session has; false means there was
// nothing.
void LevelEditorScene::PastePartOnClick() {
    EditorSession& session = EditorSession::Current();
    const std::string text = Engine::Clipboard::Text();
    std::optional<LevelPart> part;
    if (::Level::LevelPartCode::IsPartText(text)) {
        try {
            part = ::Level::LevelPartCode::Decode(text);
        } catch (const ::Level::LevelCodeError& error) {
            // A text that is marked as a part but cannot be decoded ends the paste with the
            // reason, instead of quietly pasting an earlier copy.
            Say(Engine::Tr("Cannot paste: {reason}.").With("reason", std::string(error.what())));
            return;
        }
    }
    if (!session.Paste(std::move(part))) {
        Say(Engine::Tr("Nothing to paste: copy some cells first."));
        return;
    }
    // Nothing has been placed yet: the part is in hand, and the level changes only when it is
    // applied.
    Say(Engine::Tr("Move the part and click, tap or press {apply} to place it; F flips it and "
                   "Escape puts it away.")
            .With("apply", KeyOf(Action::EditApply)));
}

void LevelEditorScene::MoveButtonOnClick() {
    // False means that nothing is selected, hence the same hint as for copying.
    if (!EditorSession::Current().Move()) {
        Say(SelectFirst());
        return;
    }
    Say(Engine::Tr("Move the part and click, tap or press {apply} to place it.")
            .With("apply", KeyOf(Action::EditApply)));
}

void LevelEditorScene::FlipButtonOnClick() {
    // Speaks only when there was nothing to flip; a flip that worked shows in the grid.
    if (!EditorSession::Current().Flip()) Say(Engine::Tr("Select some cells to flip first."));
}

void LevelEditorScene::DeleteButtonOnClick() {
    if (!EditorSession::Current().Delete()) Say(Engine::Tr("Select some cells to delete first."));
}

void LevelEditorScene::ReplaceButtonOnClick() {
    EditorSession& session = EditorSession::Current();
    // Read before the replacement, because afterwards the cell under the cursor already holds the
    // new kind and the message would name that one twice.
    const LevelItemType from = session.Level().At(session.cursor);
    if (!session.ReplaceAllAt(session.cursor)) {
        Say(Engine::Tr(
            "Put the cursor on a cell of the kind to replace, and choose the kind to put there."));
        return;
    }
    Say(Engine::Tr("Every cell of {from} is now {to}.")
            .With("from", KindTitle(from))
            .With("to", KindTitle(session.kind)));
}

// Builds the whole list as a single message made of one nested message a line, so the words can be
// translated while the keys stay as they are named.
void LevelEditorScene::HelpButtonOnClick() {
    struct Line {
        // Keys is put together when the help opens, while Does is a literal marked by TrLater,
        // which the loop at the end passes to Tr.
        std::string Keys;
        const char* Does;
    };
    auto ctrl = [](Action action) { return "Ctrl+" + KeyOf(action); };
    // Within a line, the keys stand in the same order as the words that explain them, so the two
    // have to be changed together.
    const Line lines[] = {
        {"Arrows, " + KeyOf(Action::EditApply),
         Engine::TrLater("move the cursor and use the tool there")},
        {KeyOf(Action::EditPencil) + " " + KeyOf(Action::EditRectangle) + " E " +
             KeyOf(Action::EditSelect) + " " + KeyOf(Action::EditFill) + " " +
             KeyOf(Action::EditPicker),
         Engine::TrLater("pencil, rectangle, eraser, select, fill, picker")},
        {KeyOf(Action::EditNextKind), Engine::TrLater("the next kind in the palette")},
        {ctrl(Action::EditCopy) + " " + ctrl(Action::EditCut) + " " + ctrl(Action::EditPaste),
         Engine::TrLater("copy, cut and paste the selection")},
        {KeyOf(Action::EditMove) + " " + KeyOf(Action::EditFlip) + " " + KeyOf(Action::EditDelete),
         Engine::TrLater("move, flip left to right and delete the selection")},
        {ctrl(Action::EditUndo) + " " + ctrl(Action::EditRedo) + " " + ctrl(Action::EditSave),
         Engine::TrLater("undo, redo and save")},
        {KeyOf(Action::EditPlay) + " " + KeyOf(Action::EditPlayHere) + ", " +
             KeyOf(Action::EditFocus),
         Engine::TrLater("play the level, play it from the cursor, move to the buttons")},
        {KeyOf(Action::EditZoomIn) + " " + KeyOf(Action::EditZoomOut) + ", the wheel, " +
             KeyOf(Action::EditGrid),
         Engine::TrLater("zoom in and out a step, show or hide the grid's lines")},
        {"Escape", Engine::TrLater("put away the part in hand, or go back")},
    };
    // One line a key: the keys as they are named, what they do in the current language.
    std::string layout;
    // Makes one placeholder a line: the nine entries give "{line0}" to "{line8}", each followed by
    // a line break. The names must match those filled in by the loop below.
    for (size_t i = 0; i < std::size(lines); ++i) layout += "{line" + std::to_string(i) + "}\n";
    Engine::Message text(layout);
    for (size_t i = 0; i < std::size(lines); ++i)
        text.With("line" + std::to_string(i), Engine::Tr("{keys}: {does}.")
                                                  .With("keys", lines[i].Keys)
                                                  .With("does", Engine::Tr(lines[i].Does)));
    Help->Show(Engine::Tr("The editor's keys"), text);
}

}  // namespace Skipmoor::Editor
