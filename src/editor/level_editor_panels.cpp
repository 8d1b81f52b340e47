// The editor's panels: text entry (level names and sign captions), confirmations, and "My
// levels" with a small picture of every level, drawn one level a frame while the list shows.
#include <algorithm>

#include "editor/editor_widgets.h"
#include "editor/level_editor_scene.h"
#include "editor/level_pictures.h"
#include "engine/input.h"
#include "engine/ui/rect_layout.h"

namespace Skipmoor::Editor {

namespace {

using namespace UiKit;
using namespace Widgets;

// The rows are built once and reused for every page, so the level in a row is found as page * 5 +
// row: row 3 of page 2, both counted from 0, shows name 13.
constexpr int ENTRIES_PER_PAGE = 5;
// The bot's last verdict beside a level's name.
constexpr Engine::Vec2 VERDICT_SIZE{360.0f, 40.0f};
// Used both to build the label and to fit the text in ShowMyLevels, so a change here keeps the two
// in step.
constexpr float VERDICT_FONT = 15.0f;

// Removes the last UTF-8 character of a text.
void DropLastCharacter(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so bytes are popped until one that is not of that
    // form has gone. For "é" (C3 A9), A9 is popped and the loop goes on, then C3 is popped and
    // ends it. An empty text stays empty.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) return;
    }
}

}  // namespace

// Must run before OpenTextEntry, UpdateTextEntry and CloseTextEntry, which use the labels and the
// panel stored here without checking them.
void LevelEditorScene::BuildTextEntry(Engine::SceneObject& canvas) {
    Engine::SceneObject& panel = Panel(canvas, "TextEntry", {{0.5f, 0.5f}, {0, 40}, {760, 260}});
    _textTitle = &Label(panel, "TextEntryTitle", "", 26, {{0.5f, 1.0f}, {0, -40}, {700, 40}}, INK);
    _textValue = &Label(panel, "TextEntryValue", "", 24, {{0.5f, 0.5f}, {0, 10}, {700, 80}}, INK);
    TextButton(panel, "TextEntryOk", "OK", {{0.5f, 0.0f}, {-90, 44}, {150, 52}},
               Call(*this, [](LevelEditorScene& s) { s.CloseTextEntry(true); }));
    TextButton(panel, "TextEntryCancel", "Cancel", {{0.5f, 0.0f}, {90, 44}, {150, 52}},
               Call(*this, [](LevelEditorScene& s) { s.CloseTextEntry(false); }));
    _textEntry = &panel;
    panel.SetActive(false);
}

// One panel serves every question, so the title, the buffer, the limit and the callback are all
// replaced here. The limit counts bytes, not characters: a name of 10 "é" takes 20. The answer
// comes later through onDone, so whatever it captures must live until the panel closes.
void LevelEditorScene::OpenTextEntry(const std::string& title, const std::string& value,
                                     size_t maxBytes,
                                     std::function<void(const std::string&)> onDone) {
    _textTitle->SetText(title);
    _textBuffer = value.substr(0, maxBytes);
    _textMax = maxBytes;
    _textDone = std::move(onDone);
    // The underscore is a cursor for the eye only. It is added to the label and never to
    // _textBuffer, so it cannot end up in a name.
    _textValue->SetText(_textBuffer + "_");
    _textEntry->SetActive(true);
    // Paired with StopTextInput in CloseTextEntry, which every way out of the panel goes through.
    Engine::Input::StartTextInput();
}

void LevelEditorScene::UpdateTextEntry() {
    const std::string& typed = Engine::Input::State().Text;
    // Whole characters only, so that a full field never ends in half of one.
    for (size_t i = 0; i < typed.size();) {
        // Takes a lead byte together with the continuation bytes behind it. "aé" is three bytes
        // and gives two steps, of length 1 and then 2.
        size_t length = 1;
        while (i + length < typed.size() &&
               (static_cast<unsigned char>(typed[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        // Control characters are single bytes, below 0x20 or equal to 0x7f. They are dropped so
        // that a tab or a line break cannot enter a name or a caption.
        const bool control =
            length == 1 && (static_cast<unsigned char>(typed[i]) < 0x20 || typed[i] == 0x7f);
        // A character that does not fit is skipped whole and the loop goes on, so a shorter one
        // behind it may still fit. With 4 of 5 bytes used, "é" is left out but a following "a" is
        // taken.
        if (!control && _textBuffer.size() + length <= _textMax)
            _textBuffer.append(typed, i, length);
        i += length;
    }
    // Runs after the typed text is added, so a Backspace in the same frame removes the newest
    // character.
    if (Engine::Input::GetKeyDown(Engine::Key::Backspace)) DropLastCharacter(_textBuffer);
    _textValue->SetText(_textBuffer + "_");
    // Closing comes last, so characters typed in the same frame as Enter are part of the answer.
    // Enter wins if both keys are pressed.
    if (Engine::Input::GetKeyDown(Engine::Key::Enter)) CloseTextEntry(true);
    else if (BackPressed()) CloseTextEntry(false);
}

void LevelEditorScene::CloseTextEntry(bool accept) {
    _textEntry->SetActive(false);
    Engine::Input::StopTextInput();
    // The callback is moved out and the member emptied before the call, because the callback may
    // open the text entry again and set a new _textDone. Clearing it afterwards would throw that
    // one away. On Cancel it is simply dropped.
    auto done = std::move(_textDone);
    _textDone = nullptr;
    if (accept && done) done(_textBuffer);
}

void LevelEditorScene::BuildConfirm(Engine::SceneObject& canvas) {
    Engine::SceneObject& panel = Panel(canvas, "Confirm", {{0.5f, 0.5f}, {0, 40}, {640, 220}});
    _confirmText = &Label(panel, "ConfirmText", "", 24, {{0.5f, 1.0f}, {0, -60}, {580, 80}}, INK);
    TextButton(panel, "ConfirmYes", "Yes", {{0.5f, 0.0f}, {-90, 44}, {150, 52}},
               Call(*this, [](LevelEditorScene& s) {
                   // The panel is hidden and the callback moved out before it runs, so an answer
                   // that asks another question finds the panel free and its own captures stay
                   // alive.
                   s._confirm->SetActive(false);
                   if (auto yes = std::move(s._confirmYes)) yes();
               }));
    // No only hides the panel. The callback stays in _confirmYes, unused, until the next Confirm
    // replaces it.
    _confirmNo =
        &TextButton(panel, "ConfirmNo", "No", {{0.5f, 0.0f}, {90, 44}, {150, 52}},
                    Call(*this, [](LevelEditorScene& s) { s._confirm->SetActive(false); }));
    _confirm = &panel;
    panel.SetActive(false);
}

// Returns at once; onYes runs in a later click, so it must hold copies of the caller's local
// values rather than references to them.
void LevelEditorScene::Confirm(const std::string& question, std::function<void()> onYes) {
    _confirmText->SetText(question);
    _confirmYes = std::move(onYes);
    _confirm->SetActive(true);
}

// Builds the rows empty, and ShowMyLevels fills them. The row buttons know only their row number
// and look up the level when clicked, so turning a page needs no new handlers.
void LevelEditorScene::BuildMyLevels(Engine::SceneObject& canvas) {
    Engine::SceneObject& panel = Panel(canvas, "MyLevels", {{0.5f, 0.5f}, {0, 0}, {1100, 640}});
    Label(panel, "MyLevelsTitle", "My levels", 30, {{0.5f, 1.0f}, {0, -36}, {600, 44}}, INK);
    // Rows are 88 high and 96 apart, which leaves a gap of 8: they sit at -110, -206, -302, -398
    // and -494.
    for (int i = 0; i < ENTRIES_PER_PAGE; ++i) {
        const std::string name = "Entry" + std::to_string(i);
        Engine::SceneObject& row = Group(
            panel, name, {{0.5f, 1.0f}, {0, -110.0f - 96.0f * static_cast<float>(i)}, {1040, 88}});
        EntryRow entry;
        entry.Row = &row;
        entry.Picture = &Group(row, name + "Picture", {{0.0f, 0.5f}, {110, 0}, {210, 80}})
                             .AddComponent<Engine::ImageWidget>();
        entry.Picture->PreserveAspect = true;
        entry.Name = &Label(row, name + "Name", "", 22, {{0.0f, 0.5f}, {350, 18}, {260, 34}}, INK);
        entry.Verdict = &Label(row, name + "Verdict", "", VERDICT_FONT,
                               {{0.0f, 0.5f}, {400, -20}, VERDICT_SIZE}, INK);
        struct Action {
            const char* Suffix;
            const char* Caption;
            float X;
        };
        for (const Action a : {Action{"Open", "Open", 660}, Action{"Copy", "Copy", 760},
                               Action{"Rename", "Rename", 860}, Action{"Delete", "Delete", 970}}) {
            // A std::string, so that the comparisons in the handler compare the letters and not
            // the addresses of two literals.
            const std::string suffix = a.Suffix;
            // The position 970 also selects the wider box for Delete, 110 against 92, so moving
            // that button means changing the number in both places.
            TextButton(row, name + suffix, a.Caption,
                       {{0.0f, 0.5f}, {a.X, 0}, {a.X == 970 ? 110.0f : 92.0f, 50}},
                       Call(*this, [i, suffix](LevelEditorScene& s) {
                           const int index = s._page * ENTRIES_PER_PAGE + i;
                           const auto at = static_cast<size_t>(index);
                           // Guards the lookup below: a row past the end of the list has no name
                           // behind it.
                           if (at >= s._names.size()) return;
                           // A copy, because ShowMyLevels replaces _names, and the rename and
                           // delete callbacks run after this handler has returned.
                           const std::string level = s._names[at];
                           LevelLibrary library = s.Library();
                           try {
                               if (suffix == "Open") {
                                   s.OpenSaved(level);
                               } else if (suffix == "Copy") {
                                   library.Duplicate(level, library.FreeName(level + " copy"));
                                   s.ShowMyLevels(s._page);
                               } else if (suffix == "Rename") {
                                   s.OpenTextEntry(
                                       "New name of \"" + level + "\"", level,
                                       LevelLibrary::MAX_NAME, [&s, level](const std::string& to) {
                                           // This runs when the text entry closes, long after the
                                           // try around the handler has ended, so it needs its
                                           // own.
                                           try {
                                               s.Library().Rename(level, to);
                                               EditorSession& session = EditorSession::Current();
                                               // If the renamed level is the one being edited, the
                                               // session follows it; otherwise the next save would
                                               // go under the old name.
                                               if (session.name == level) session.name = to;
                                           } catch (const std::exception& error) {
                                               s.Say(error.what());
                                           }
                                           s.ShowMyLevels(s._page);
                                       });
                               } else {
                                   s.Confirm("Delete \"" + level + "\" for good?", [&s, level] {
                                       try {
                                           s.Library().Delete(level);
                                           EditorSession& session = EditorSession::Current();
                                           // The level being edited stays open but loses its name,
                                           // since its file is gone.
                                           if (session.name == level) session.name.clear();
                                       } catch (const std::exception& error) {
                                           s.Say(error.what());
                                       }
                                       s.ShowMyLevels(s._page);
                                   });
                               }
                           } catch (const std::exception& error) {
                               s.Say(error.what());
                           }
                       }));
        }
        // Pushed in row order, so _entries[i] is the row whose buttons captured i. ShowMyLevels
        // and DrawNextPicture rely on that.
        _entries.push_back(entry);
    }
    _pageText = &Label(panel, "MyLevelsPage", "", 20, {{0.5f, 0.0f}, {0, 40}, {300, 40}}, INK);
    // May ask for page -1, just as Next may ask for one past the end; ShowMyLevels brings both
    // back into range.
    TextButton(panel, "MyLevelsPrevious", "<", {{0.5f, 0.0f}, {-220, 40}, {70, 50}},
               Call(*this, [](LevelEditorScene& s) { s.ShowMyLevels(s._page - 1); }));
    TextButton(panel, "MyLevelsNext", ">", {{0.5f, 0.0f}, {220, 40}, {70, 50}},
               Call(*this, [](LevelEditorScene& s) { s.ShowMyLevels(s._page + 1); }));
    TextButton(panel, "MyLevelsClose", "Close", {{1.0f, 0.0f}, {-90, 40}, {140, 50}},
               Call(*this, [](LevelEditorScene& s) { s._myLevels->SetActive(false); }));
    _myLevels = &panel;
    panel.SetActive(false);
}

void LevelEditorScene::ShowMyLevels(int page) {
    LevelLibrary library = Library();
    _names = library.Names();
    // Rounds up, with at least one page: 5 names give 9 / 5 = 1, 6 give 10 / 5 = 2, and none give
    // 4 / 5 = 0, raised to 1.
    const int pages =
        std::max(1, (static_cast<int>(_names.size()) + ENTRIES_PER_PAGE - 1) / ENTRIES_PER_PAGE);
    // Also covers a list that has become shorter: deleting the sixth of 6 levels leaves one page,
    // so page 1 becomes page 0.
    _page = std::clamp(page, 0, pages - 1);
    const LevelPictures pictures = Pictures();
    // Collected from all names and not just this page's, since KeepOnly is told about the library
    // as a whole.
    std::vector<CustomLevelFiles> levels;
    for (const std::string& name : _names) {
        try {
            levels.push_back({name, library.ContentText(name), library.SettingsText(name), ""});
        } catch (const std::exception&) {
            // Unreadable: it has no picture to keep, and its row says why below.
        }
    }
    pictures.KeepOnly(levels);
    // Pending pictures are tied to row numbers, and the rows are about to show other levels, so a
    // leftover entry would put a picture beside the wrong name.
    _picturesToDraw.clear();
    for (int i = 0; i < ENTRIES_PER_PAGE; ++i) {
        EntryRow& entry = _entries[static_cast<size_t>(i)];
        const int index = _page * ENTRIES_PER_PAGE + i;
        const auto at = static_cast<size_t>(index);
        entry.Row->SetActive(at < _names.size());
        if (at >= _names.size()) continue;
        const std::string& name = _names[at];
        entry.Name->SetText(name);
        // The row may still hold the picture of the level it showed before.
        entry.Picture->SetSprite(nullptr);
        std::string verdict = "not checked yet";
        try {
            // The result is not used. A level that cannot be opened throws here, which skips the
            // picture and puts the reason in the verdict's place.
            library.Open(name);
            const CustomLevelFiles level{name, library.ContentText(name),
                                         library.SettingsText(name), ""};
            if (Engine::SpritePtr kept = pictures.Kept(level)) {
                entry.Picture->SetSprite(std::move(kept));
            } else {
                // The level's texts are stored with the row, so DrawNextPicture does not have to
                // read the library again.
                _picturesToDraw.push_back({i, level});
            }
            if (std::optional<std::string> text = library.Verdict(name)) {
                verdict = VerdictSummary(ParseVerdictJson(*text));
            }
        } catch (const std::exception& error) {
            verdict = error.what();
        }
        SetFittedText(*entry.Verdict, verdict, VERDICT_FONT, VERDICT_SIZE.x);
    }
    _pageText->SetText(_names.empty()
                           ? "No level saved yet"
                           : "Page " + std::to_string(_page + 1) + " of " + std::to_string(pages));
    _myLevels->SetActive(true);
}

// Draws at most one picture a call, so a page of 5 new levels fills over 5 calls. Nothing is drawn
// while the list is hidden.
void LevelEditorScene::DrawNextPicture() {
    if (_picturesToDraw.empty() || !_myLevels || !_myLevels->ActiveSelf()) return;
    const PendingPicture next = std::move(_picturesToDraw.front());
    // Taken off the queue before it is drawn, so a level whose drawing fails is not tried again on
    // each frame.
    _picturesToDraw.erase(_picturesToDraw.begin());
    _entries[static_cast<size_t>(next.Entry)].Picture->SetSprite(Pictures().Draw(next.Level));
}

LevelPictures LevelEditorScene::Pictures() const {
    return {LibraryRoot / ".pictures", BotSetup, EditorSession::Current().undrawablePictures};
}

}  // namespace Skipmoor::Editor
