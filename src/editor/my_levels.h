#pragma once
// "My levels": the saved levels in a list of the kit (game_ui/list_panel.h), five a page, each
// row with a small picture of the level, its name, the bot's last verdict, and Play, Open (in
// the editor), Share, Copy, Rename (in the kit's text field) and Delete (after the kit's
// question). The pictures not kept
// yet are drawn one level a frame while the list shows (editor/level_pictures.h).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/level_library.h"
#include "editor/level_pictures.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"
#include "game_ui/confirm_panel.h"
#include "game_ui/list_panel.h"
#include "game_ui/text_entry_panel.h"
#include "level_attempt/level_attempt.h"

namespace Skipmoor::Editor {

class MyLevels : public Engine::Component {
    SKIPMOOR_COMPONENT(MyLevels)
public:
    enum class Action { Play, Open, Share, Copy, Rename, Delete };
    struct Row {
        Engine::Ref<Engine::Text> Name;
        Engine::Ref<Engine::Text> Verdict;
        Engine::Ref<Engine::ImageWidget> Picture;
    };
    static constexpr float VERDICT_FONT = 15.0f;
    static constexpr float VERDICT_WIDTH = 360.0f;

    // Set by the scene's builder: the list and its rows' parts, the panels it asks in, where the
    // levels live and how the bot builds one (for the pictures).
    Engine::Ref<ListPanel> List;
    std::vector<Row> Rows;
    Engine::Ref<TextEntryPanel> TextEntry;
    Engine::Ref<ConfirmPanel> Confirm;
    std::filesystem::path LibraryRoot;
    Editor::LibraryUse LibraryUse = Editor::LibraryUse::Write;
    Attempts::AttemptSetup BotSetup;
    // Set by the editor: plays, opens and shares a saved level, and says how an action went.
    std::function<void(const std::string&)> OnPlay;
    std::function<void(const std::string&)> OnOpen;
    std::function<void(const std::string&)> OnShare;
    std::function<void(const std::string&)> Say;

    void Update() override;

    // Shows the page (the nearest there is) with the library as it is now.
    void Show(int page);
    // What a row's button does to the level it shows.
    void Act(size_t row, Action action);

private:
    // Gives the list its questions: how many levels there are, and what a row shows.
    void Wire();
    size_t Reload();
    void Fill(size_t row, size_t item);
    void Rename(const std::string& level);
    void Delete(const std::string& level);
    LevelLibrary Library() const { return LevelLibrary(LibraryRoot, this->LibraryUse); }
    LevelPictures Pictures() const;

    std::vector<std::string> _names;
    // The rows shown whose level has no picture kept yet, with their level's texts.
    struct PendingPicture {
        size_t Row;
        CustomLevelFiles Level;
    };
    std::vector<PendingPicture> _picturesToDraw;
};

}  // namespace Skipmoor::Editor
