#pragma once
// "Share" for a level of "My levels" (from its row and from the editor's toolbar): the link and
// the code go on the clipboard at once, and the panel shows the link as a QR code a phone can
// scan off the screen, the line on what sharing allows, and Copy again, Export (one
// .skipmoor-level file) and Close (game_ui/modal_panel.h holds the keys and the focus).
#include <filesystem>
#include <string>

#include "editor/level_library.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"
#include "game_ui/modal_panel.h"

namespace Skipmoor::Editor {

class SharePanel : public ModalPanel {
    SKIPMOOR_COMPONENT(SharePanel)
public:
    static constexpr int QR_PIXELS_PER_MODULE = 4;

    // Set by the builder.
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Message;
    Engine::Ref<Engine::ImageWidget> QrCode;
    Engine::Ref<Engine::Button> CloseButton;
    std::filesystem::path LibraryRoot;
    Editor::LibraryUse LibraryUse = Editor::LibraryUse::Write;
    // The address links start with (the published page on the desktop).
    std::string PageAddress;

    // Shares the saved level: copies its link and code and shows the panel; a level that cannot
    // be read says why in the panel.
    void Share(const std::string& name);
    void CopyButtonOnClick();
    void ExportButtonOnClick();

    // The text copied: the link, then the code alone on the next line.
    const std::string& Copied() const { return _copied; }

protected:
    void HandleKeys() override;

private:
    LevelLibrary Library() const { return LevelLibrary(LibraryRoot, LibraryUse); }
    void Copy();

    std::string _name;
    std::string _copied;
};

}  // namespace Skipmoor::Editor
