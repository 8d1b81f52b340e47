/*
 * Turns a saved level into a link and a code, puts both on the clipboard and tells the user the
 * result in the panel's message line. Share has to come first: it sets the name that Export uses
 * and the text that the Copy button puts on the clipboard again. Exceptions from encoding or
 * exporting end as text in the panel and do not reach the caller.
 */
#include "editor/share_panel.h"

#include "editor/shared_level.h"
#include "engine/graphics/qr_code.h"
#include "engine/system/clipboard.h"
#include "engine/util/browser_page.h"

namespace Skipmoor::Editor {

void SharePanel::Share(const std::string& name) {
    _name = name;
    Title->SetText(Engine::Tr("Share \"{name}\"").With("name", name));
    QrCode->SetSprite(nullptr);
    // Emptied before anything can throw, so that after a failed encoding the Copy button does
    // nothing instead of copying the link of the level shared before.
    _copied.clear();
    try {
        const std::string code = ::Level::LevelCode::Encode(ShareSavedLevel(Library(), name));
        const std::string link = ::Level::LevelCode::Link(PageAddress, code);
        _copied = link + "\n" + code;
        if (std::shared_ptr<Engine::Image> qr = Engine::QrCodePicture(link, QR_PIXELS_PER_MODULE))
            QrCode->SetSprite(Engine::Sprite::Whole(std::move(qr)));
        // A phone's share sheet where the browser has one; the clipboard always.
        if (Engine::OfferShareSheet(name, link)) {
            Engine::Clipboard::SetText(_copied);
            Message->SetText(Engine::Tr("Choose where to send the link."));
        } else {
            Copy();
        }
    } catch (const std::exception& error) {
        Message->SetText(error.what());
    }
    // Reached after a failure too, so that the reason set in the catch block is seen.
    Open(CloseButton.Get());
}

void SharePanel::Copy() {
    Message->SetText(Engine::Clipboard::SetText(_copied)
                         ? Engine::Tr("The link and the code are on the clipboard.")
                         : Engine::Tr("The clipboard refused the link."));
}

void SharePanel::CopyButtonOnClick() {
    if (!_copied.empty()) Copy();
}

void SharePanel::ExportButtonOnClick() {
    try {
        // The browser downloads the file; the desktop writes it into the data folder.
        const std::string fileName = ExportFileName(_name);
        if (Engine::OfferDownload(fileName, ExportText(Library(), _name)))
            Message->SetText(Engine::Tr("Downloading {file}.").With("file", fileName));
        else
            Message->SetText(Engine::Tr("Exported to {file}")
                                 .With("file", ExportSavedLevel(Library(), _name).string()));
    } catch (const std::exception& error) {
        Message->SetText(error.what());
    }
}

void SharePanel::HandleKeys() {
    if (TakeBack()) Close();
}

}  // namespace Skipmoor::Editor
