/*
 * Runs the list of saved levels: it fills the rows, draws missing pictures and carries out the row
 * buttons. Show connects the list to Reload, which reads the names, and to Fill, which indexes
 * those names, so a reload has to come before any row is filled. Fill queues the levels without a
 * kept picture, and Update works that queue off one entry a frame. Copy, Rename and Delete change
 * the library and then call Show again on the same page.
 */
#include "editor/my_levels.h"

#include "editor/editor_session.h"
#include "editor/level_verdict.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor::Editor {

void MyLevels::Wire() {
    List->EmptyText = Engine::Tr("No level saved yet");
    // The callback holds a handle rather than a bare pointer, so a list that outlives this
    // component gets a count of 0.
    List->CountItems = [self = Engine::Ref<MyLevels>(*this)] {
        MyLevels* alive = self.Get();
        return alive ? alive->Reload() : 0;
    };
    List->FillRow = UiKit::Call(*this, &MyLevels::Fill);
}

void MyLevels::Update() {
    if (_picturesToDraw.empty() || !List || !List->IsOpen()) return;
    // The entry leaves the queue before it is drawn, so each request is tried once. If Draw gives
    // nullptr, the row's picture just stays blank.
    const PendingPicture next = std::move(_picturesToDraw.front());
    _picturesToDraw.erase(_picturesToDraw.begin());
    Rows[next.Row].Picture->SetSprite(Pictures().Draw(next.Level));
}

void MyLevels::Show(int page) {
    Wire();
    List->Show(page);
}

// The names as they are now; the pictures of levels changed or gone are deleted.
size_t MyLevels::Reload() {
    LevelLibrary library = Library();
    _names = library.Names();
    std::vector<CustomLevelFiles> levels;
    for (const std::string& name : _names) {
        try {
            // Both texts are read before anything is added, so a failure leaves the level out of
            // the list entirely, though its name stays in _names and still gets a row.
            levels.push_back({name, library.ContentText(name), library.SettingsText(name), ""});
        } catch (const std::exception&) {
            // Unreadable: it has no picture to keep, and its row says why.
        }
    }
    Pictures().KeepOnly(levels);
    // Queued entries point at rows by number. Kept past a reload, they could put one level's
    // picture beside another's name.
    _picturesToDraw.clear();
    return _names.size();
}

// row is the place on the page, item the index into _names.
void MyLevels::Fill(size_t row, size_t item) {
    LevelLibrary library = Library();
    const std::string& name = _names[item];
    Row& shown = Rows[row];
    shown.Name->SetText(name);
    // Rows are reused from page to page, so the former level's picture must go first; it would
    // otherwise remain while the new one waits or when reading fails.
    shown.Picture->SetSprite(nullptr);
    std::string verdict = "not checked yet";
    try {
        library.Open(name);
        const CustomLevelFiles level{name, library.ContentText(name), library.SettingsText(name),
                                     ""};
        if (Engine::SpritePtr kept = Pictures().Kept(level)) shown.Picture->SetSprite(kept);
        else _picturesToDraw.push_back({row, level});
        // A stored route of 12.34 seconds reads "finishable: a route of 12.3 s". A verdict that
        // cannot be parsed shows its error instead, while the picture set or queued above stays.
        if (std::optional<std::string> text = library.Verdict(name))
            verdict = VerdictSummary(ParseVerdictJson(*text));
    } catch (const std::exception& error) {
        verdict = error.what();
    }
    UiKit::SetFittedText(*shown.Verdict, verdict, VERDICT_FONT, VERDICT_WIDTH);
}

void MyLevels::Act(size_t row, Action action) {
    const std::optional<size_t> item = List->ItemAt(row);
    if (!item) return;
    // A copy, because a reload during the action replaces _names and would leave a reference
    // dangling.
    const std::string level = _names[*item];
    try {
        switch (action) {
            case Action::Play: OnPlay(level); break;
            case Action::Open: OnOpen(level); break;
            case Action::Share: OnShare(level); break;
            case Action::Copy: {
                LevelLibrary library = Library();
                library.Duplicate(level, library.FreeName(level + " copy"));
                Show(List->Page());
                break;
            }
            case Action::Rename: Rename(level); break;
            case Action::Delete: Delete(level); break;
        }
    } catch (const std::exception& error) {
        Say(error.what());
    }
}

void MyLevels::Rename(const std::string& level) {
    TextEntry->Ask(Engine::Tr("New name of \"{name}\"").With("name", level), level,
                   LevelLibrary::MAX_NAME,
                   UiKit::Call(*this, [level](MyLevels& self, const std::string& to) {
                       // This runs when the panel is answered, after Act has returned, so the try
                       // block there no longer covers it.
                       try {
                           self.Library().Rename(level, to);
                           EditorSession& session = EditorSession::Current();
                           // Reached only if the library's rename did not throw, so the session
                           // never takes a name that was refused.
                           if (session.name == level) session.name = to;
                       } catch (const std::exception& error) {
                           self.Say(error.what());
                       }
                       self.Show(self.List->Page());
                   }));
}

void MyLevels::Delete(const std::string& level) {
    // The level open in the editor stays there, as a level not saved: Save puts it back.
    const bool open = EditorSession::Current().name == level;
    const Engine::Message question =
        (open ? Engine::Tr("\"{name}\" is the level open in the editor. Delete its saved copy for "
                           "good? The editor keeps it, not saved.")
              : Engine::Tr("Delete \"{name}\" for good?"))
            .With("name", level);
    Confirm->Ask(question, UiKit::Call(*this, [level, open](MyLevels& self) {
                     try {
                         self.Library().Delete(level);
                         // Set after the deletion has succeeded; a failed one leaves the session's
                         // state as it was.
                         if (open) EditorSession::Current().unsaved = true;
                     } catch (const std::exception& error) {
                         self.Say(error.what());
                     }
                     self.Show(self.List->Page());
                 }));
}

// Built anew for each call, so the set of failed names lives in the session, where it lasts
// between calls.
LevelPictures MyLevels::Pictures() const {
    return {Library(), BotSetup, EditorSession::Current().undrawablePictures};
}

}  // namespace Skipmoor::Editor
