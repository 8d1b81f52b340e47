/*
 * Drives the editor from frame to frame: it polls the bot's check, hands the input to the grid
 * unless a panel is open, then refreshes what is shown. The level, its name, the verdict and the
 * unsaved mark are kept in EditorSession, so they outlast the scene, while the status line and the
 * running check belong to the component. Saving and opening go through LevelLibrary, whose
 * exceptions become status messages here. Playing hands a copy of the level to CustomLevel before
 * the scene changes, and Start clears it on the way back.
 */
#include "editor/level_editor_scene.h"

#include <cmath>
#include <utility>

#include "editor/level_edits.h"
#include "editor/level_file_texts.h"
#include "engine/util/log.h"
#include "flow/custom_level.h"
#include "flow/session.h"
#include "game_core/best_times.h"
#include "game_core/game_actions.h"
#include "game_ui/kit_widgets.h"
#include "level_content/level_key.h"
#include "level_content/level_loader.h"

namespace Skipmoor::Editor {

namespace {

// Given to a level without a name when it is played or checked. It is not written to the session,
// so saving still asks for a name.
constexpr const char* NEW_LEVEL_NAME = "New level";

}  // namespace

void LevelEditorScene::Start() {
    // Back from playing: numbered levels are the game's again until the next Play.
    CustomLevel::Clear();
    Library().ClearInterrupted();
    EditorSession& session = EditorSession::Current();
    if (Library().IsReadOnly()) {
        Say(Engine::Tr(LevelLibrary::READ_ONLY_REASON));
    } else {
        // A verdict still in the session is shown again, for example after coming back from
        // playing.
        Say(session.verdict ? Engine::Message(VerdictSummary(*session.verdict))
                            : Engine::Tr("Paint with the palette; Play tries the level at once."));
    }
    Palette->Refresh();
    Goals->Refresh();
    GridInput->ApplyCamera();
    // The request is reset as it is read, so the list opens once and not at every later start.
    if (std::exchange(CustomLevel::ShowMyLevels, false)) Levels->Show(0);
    OfferRestore();
}

// The order matters: input comes before the refreshes, so the palette, the goals and the cursor
// text show this frame's changes and not the last one's.
void LevelEditorScene::Update() {
    PollCheck();
    // An open panel takes the keys for itself (game_ui/modal_panel.h).
    if (!ModalOpen()) HandleGridInput();
    Palette->Refresh();
    Goals->Refresh();
    UpdateFocus();
    GridInput->ApplyCamera();
    ShowCursorCell();
    KeepAutosave();
    EditorSession& session = EditorSession::Current();
    // Comes last so that it replaces whatever was said earlier in the frame, such as the progress
    // of a check. The exchange empties the notice, so it is said once.
    if (!session.notice.Original().empty()) Say(std::exchange(session.notice, {}));
}

void LevelEditorScene::ShowCursorCell() {
    if (!CursorText) return;
    const EditorSession& session = EditorSession::Current();
    const LevelDocument& level = session.Level();
    // Cells are counted from 0 inside the editor and from 1 for the reader: column 0, row 0 reads
    // as column 1, row 1.
    Engine::Message text =
        Engine::Tr("Cursor at column {column}, row {row}. The level is {columns} by {rows} cells.")
            .With("column", session.cursor.Column + 1)
            .With("row", session.cursor.Row + 1)
            .With("columns", level.Columns())
            .With("rows", level.Rows());
    // This runs every frame, so the text is wrapped again only when a number or the wording has
    // changed.
    if (text == _cursorText) return;
    _cursorText = std::move(text);
    UiKit::SetWrappedText(*CursorText, _cursorText, CURSOR_FONT, CURSOR_BOX);
}

void LevelEditorScene::HandleGridInput() {
    GridInput->HandlePointers();
    // While the buttons have the focus, the grid's keys, the commands and the play and back keys
    // are all skipped; the pointer has already been handled and works either way.
    if (HandleFocusKeys()) return;
    GridInput->HandleKeys();
    HandleCommandKeys();
    // Chained with else, so one frame starts at most one of these, even if two of the keys go down
    // together.
    if (Controls::Down(Action::EditPlay)) PlayButtonOnClick();
    else if (Controls::Down(Action::EditPlayHere)) PlayHereButtonOnClick();
    else if (BackPressed()) BackButtonOnClick();
}

void LevelEditorScene::OnDestroy() { _check->Cancel(); }

// Update keeps the keys from the grid while this is true, so a new panel has to be added here or
// typing in it would also edit the level.
bool LevelEditorScene::ModalOpen() const {
    return TextEntry->IsOpen() || Confirm->IsOpen() || Choice->IsOpen() || Levels->List->IsOpen() ||
           Sharing->IsOpen() || Help->IsOpen();
}

void LevelEditorScene::Say(Engine::Message message) {
    // Kept even without a StatusText: Status reads it, and SaveTyped uses it as the title of the
    // next question.
    _status = std::move(message);
    if (StatusText) UiKit::SetFittedText(*StatusText, _status, STATUS_FONT, STATUS_SIZE.x);
}

// The cells and settings come from the level passed in, but the name comes from the session, so
// the altered copy of PlayHereButtonOnClick still carries the level's name.
CustomLevelFiles LevelEditorScene::Files(const LevelDocument& level) {
    const std::string& name = EditorSession::Current().name;
    return {name.empty() ? NEW_LEVEL_NAME : name, ContentText(level), SettingsText(level),
            SceneName(Scene::LevelEditor)};
}

void LevelEditorScene::LevelsButtonOnClick() { Levels->Show(0); }

void LevelEditorScene::SaveButtonOnClick() { SaveThen(nullptr); }

// May return before anything is saved, when a name has to be typed first. Work that depends on the
// save belongs in then, which may be empty and is not called after a cancel or a failure.
void LevelEditorScene::SaveThen(std::function<void()> then) {
    EditorSession& session = EditorSession::Current();
    if (session.name.empty()) {
        SaveTyped(Engine::Tr("Name of the level"), Library().FreeName("My level"), std::move(then));
    } else if (SaveAs(session.name) && then) {
        then();
    }
}

void LevelEditorScene::SaveTyped(const Engine::Message& title, const std::string& typed,
                                 std::function<void()> then) {
    // SaveAs leaves its reason in _status, which becomes the title of the next question. The
    // callback passes on a copy of then, so each new attempt still has it.
    TextEntry->Ask(title, typed, LevelLibrary::MAX_NAME,
                   [this, then = std::move(then)](const std::string& name) {
                       // A name refused is offered again as it was typed, under what is wrong
                       // with it.
                       if (!SaveAs(name)) SaveTyped(_status, name, then);
                       else if (then) then();
                   });
}

bool LevelEditorScene::SaveAs(const std::string& name) {
    EditorSession& session = EditorSession::Current();
    try {
        LevelLibrary library = Library();
        // Save throws when the library refuses, before the name and the unsaved mark are touched,
        // so the session stays as it was.
        library.Save(name, session.Level());
        session.name = name;
        session.unsaved = false;
        if (session.verdict) library.SetVerdict(name, VerdictJson(*session.verdict));
        Say(Engine::Tr("Saved as \"{name}\".").With("name", name));
        return true;
    } catch (const std::exception& error) {
        Say(Engine::Tr("Not saved: {reason}").With("reason", std::string(error.what())));
        return false;
    }
}

void LevelEditorScene::OpenSaved(const std::string& name) {
    try {
        LevelLibrary library = Library();
        EditorSession& session = EditorSession::Current();
        // The library reads the level before Load is entered, so one that cannot be opened leaves
        // the session's level in place.
        session.Load(library.Open(name), name);
        if (std::optional<std::string> verdict = library.Verdict(name)) {
            // An unreadable verdict costs only the verdict; without this inner try the level
            // itself would be reported as impossible to open.
            try {
                session.verdict = ParseVerdictJson(*verdict);
            } catch (const std::exception&) {
                session.verdict.reset();
            }
        }
        // Closed only after the level has loaded, so after a failure the list is still there to
        // choose from.
        Levels->List->Close();
        Say(Engine::Tr("Opened \"{name}\".").With("name", name));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        Say(Engine::Tr("Cannot open: {reason}").With("reason", std::string(error.what())));
    }
}

void LevelEditorScene::PlayButtonOnClick() {
    // The stroke is cancelled before the level is read, so an unfinished one is not played.
    EditorSession::Current().CancelStroke();
    Play(EditorSession::Current().Level());
}

void LevelEditorScene::PlayHereButtonOnClick() {
    EditorSession& session = EditorSession::Current();
    session.CancelStroke();
    const Cell at = session.cursor;
    const LevelItemType there = session.Level().At(at);
    if (there != LevelItemType::None && there != LevelItemType::Start) {
        Say(Engine::Tr("Put the cursor on an empty cell to play from there."));
        return;
    }
    // The start is moved in a copy, so the session's level and its undo steps are not touched.
    LevelDocument level = session.Level();
    const LevelDocument before = level;
    level.Set(at, LevelItemType::Start);
    // After Set the copy can hold two starts, the old one and the one at the cursor. The level
    // before the change is passed along for comparison.
    KeepOneOf(level, before, LevelItemType::Start);
    Play(level);
}

void LevelEditorScene::Play(const LevelDocument& level) {
    if (level.CountOf(LevelItemType::Finish) == 0) {
        Say(Engine::Tr("Place the goal flag first: without it the level cannot end."));
        return;
    }
    _check->Cancel();
    CustomLevelFiles files = Files(level);
    files.TryOut = true;
    // Has to be set before the scene changes, since the next scene gets the level from there.
    CustomLevel::Set(std::move(files));
    GoToScene(Scene::LevelHandler);
}

void LevelEditorScene::CheckButtonOnClick() {
    // The same button starts and stops the check.
    if (_check->Running()) {
        _check->Cancel();
        Say(Engine::Tr("Check stopped."));
        return;
    }
    // The old verdict goes as soon as a check starts, so stopping the check leaves the level
    // without one.
    EditorSession::Current().verdict.reset();
    _check->Start(Files(), BotSetup, BOT_SEARCH, CHECK_SECONDS);
    Say(Engine::Tr("Checking..."));
}

void LevelEditorScene::PollCheck() {
    if (!_check->Running()) return;
    std::optional<LevelVerdict> verdict = _check->Poll();
    if (!verdict) {
        static constexpr const char* SPINNER[] = {"|", "/", "-", "\\"};
        // Four turns a second: at 1.3 s, 5.2 is cut to 5, and 5 % 4 = 1 shows "/".
        const int turn = static_cast<int>(_check->Elapsed() * 4.0) % 4;
        Say(Engine::TrN("Checking {spinner} {count} try, {seconds} s of at most {limit} s",
                        "Checking {spinner} {count} tries, {seconds} s of at most {limit} s",
                        _check->Segments())
                .With("spinner", SPINNER[turn])
                .With("seconds", static_cast<int>(_check->Elapsed()))
                .With("limit", static_cast<int>(CHECK_SECONDS)));
        return;
    }
    EditorSession& session = EditorSession::Current();
    session.verdict = *verdict;
    Say(VerdictSummary(*verdict));
    Engine::Log::Info("The bot's verdict: " + VerdictSummary(*verdict));
    // Only a named level without unsaved changes matches what the library holds. Otherwise the
    // verdict stays in the session, and SaveAs stores it with the level.
    if (!session.name.empty() && !session.unsaved) {
        // The bot's route is the time to beat beside the level's best time.
        if (verdict->Finishable)
            BestTimes::StoreBotSteps(
                ::Level::MadeLevelKey(Files()),
                static_cast<int32_t>(std::lround(verdict->Seconds * BestTimes::STEPS_PER_SECOND)));
        // A verdict that cannot be stored is only logged, so the status line goes on showing the
        // result.
        try {
            Library().SetVerdict(session.name, VerdictJson(*verdict));
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
        }
    }
}

void LevelEditorScene::UndoButtonOnClick() {
    if (!EditorSession::Current().Undo()) Say(Engine::Tr("Nothing to undo."));
}

void LevelEditorScene::RedoButtonOnClick() {
    if (!EditorSession::Current().Redo()) Say(Engine::Tr("Nothing to redo."));
}

void LevelEditorScene::StyleButtonOnClick() {
    using ::Level::Enums::LevelStyle;
    EditorSession::Current().Change([](LevelDocument& level) {
        // Last is the number of styles and not a style itself, so the one just before it wraps
        // round to 0.
        const int next = (static_cast<int>(level.Settings().LevelStyle) + 1) %
                         static_cast<int>(LevelStyle::Last);
        level.SetStyle(static_cast<LevelStyle>(next));
        return true;
    });
}

void LevelEditorScene::EditCaption(size_t index) {
    constexpr size_t most = ::LevelLoader::LevelLoader::MAX_CAPTION_BYTES;
    const Engine::Message title =
        Engine::Tr("Caption of the signs {number} (at most {bytes} bytes)")
            .With("number", index + 1)
            .With("bytes", most);
    TextEntry->Ask(
        title, EditorSession::Current().Level().Caption(index), most,
        [index](const std::string& text) {
            EditorSession::Current().Change([&](LevelDocument& level) {
                // The same text counts as no change only if the table already has this entry. With
                // 2 captions and index 2, 2 > 2 is false, so SetCaption runs even for an equal
                // text.
                if (level.Caption(index) == text && level.Settings().TableCaptions.size() > index) {
                    return false;
                }
                level.SetCaption(index, text);
                return true;
            });
        });
}

}  // namespace Skipmoor::Editor
