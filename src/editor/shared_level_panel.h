#pragma once
// The scene a level that came from elsewhere opens in (a code, a link, a file dropped or named
// on the command line): its picture as "My levels" draws it, its name, the maker's verdict when
// the code carries one, one line on what sharing allows, and Play, "Save to My levels" and Back.
// Opening changes nothing stored: Play plays it as a made level (no progress, no best score) and
// comes back here; only "Save to My levels" writes, under a name of its own.
//
//   SharedLevelPanel::Offer(ReadLevelCodeText(text));  // or OfferError(what is wrong)
//   world.OpenScene("SharedLevel");
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "editor/level_library.h"
#include "engine/handle.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"
#include "flow/base_scene.h"
#include "level_attempt/level_attempt.h"
#include "level_content/level_code.h"

namespace Skipmoor::Editor {

class SharedLevelPanel : public BaseScene {
    SKIPMOOR_COMPONENT(SharedLevelPanel)
public:
    // The line every shared level is shown with.
    static constexpr const char* SHARING_LINE =
        Engine::TrLater("Anyone who has the link can play, copy and change this level.");

    // Set by the scene's builder.
    Engine::Ref<Engine::ImageWidget> Picture;
    Engine::Ref<Engine::Text> Name;
    Engine::Ref<Engine::Text> Verdict;
    Engine::Ref<Engine::Text> Message;
    Engine::Ref<Engine::SceneObject> LevelParts;
    std::filesystem::path LibraryRoot;
    Editor::LibraryUse LibraryUse = Editor::LibraryUse::Write;
    Attempts::AttemptSetup BotSetup;

    // What the next SharedLevel scene shows: a level, or why a text could not be opened.
    static void Offer(::Level::SharedLevel level);
    static void OfferError(std::string what);
    // The text of a code, a link or a file, offered as its level or its error.
    static void OfferText(std::string_view codeLinkOrFile);
    static const ::Level::SharedLevel* Offered();

    void Start() override;
    void Update() override;

    void PlayButtonOnClick();
    void SaveButtonOnClick();
    void BackButtonOnClick();

private:
    void ShowLevel(const ::Level::SharedLevel& level);

    static inline std::variant<std::monostate, ::Level::SharedLevel, std::string> _offered;
    // The name the offered level was saved under, so that coming back from play and saving
    // again makes no second copy.
    static inline std::string _savedAs;
};

// In every scene: a level file dropped on the window opens in the shared level's scene, as
// `skipmoor FILE` opens it; so does a dropped text (a code or a link), and the clipboard's text
// a browser gave (Engine::Clipboard::AskForText).
class DroppedLevelOpener : public Engine::Component {
    SKIPMOOR_COMPONENT(DroppedLevelOpener)
public:
    void Update() override;
};

}  // namespace Skipmoor::Editor
