#include "catalogue/upload_check.h"

#include "editor/level_file_texts.h"
#include "editor/level_verdict.h"
#include "engine/md5/sha256.h"
#include "level_content/level_code.h"

namespace Skipmoor::Catalogue {

CheckOutcome CheckUpload(const std::string& code, const CheckSettings& settings) {
    ::Level::SharedLevel level;
    try {
        level = ::Level::LevelCode::Decode(code);
        // What the editor refuses to open (a cell kind with no piece, a sign with no caption) is
        // no level to publish either.
        Editor::ReadLevelTexts(level.ContentText, std::string(::Level::LevelCode::CONTENT_SOURCE),
                               level.SettingsText,
                               std::string(::Level::LevelCode::SETTINGS_SOURCE));
    } catch (const std::exception& error) {
        return {false, 0.0, std::string("the level cannot be read: ") + error.what(), ""};
    }
    const std::string hash = Engine::Sha256Hex(level.ContentText + '\0' + level.SettingsText);
    const Editor::LevelVerdict verdict =
        Editor::CheckLevel({level.Name, level.ContentText, level.SettingsText, ""}, settings.Setup,
                           {15, 100.0f, settings.Segments}, settings.SearchSeconds);
    if (!verdict.Finishable) return {false, 0.0, Editor::VerdictSummary(verdict), hash};
    return {true, verdict.Seconds, "", hash};
}

}  // namespace Skipmoor::Catalogue
