#pragma once
// A level of "My levels" as it leaves the device and as it comes back. What leaves is the pair of
// files byte for byte with the level's name and the bot's verdict (without its route, which
// would make the code long for nothing a receiver shows); what comes back is read as play would
// read it and saved under a name of its own, never over a level already there.
//
//   std::string code = Level::LevelCode::Encode(ShareSavedLevel(library, "First steps"));
//   Level::SharedLevel level = ReadLevelCodeText(pastedText);  // a code, a link, a file's text
//   std::string savedAs = SaveSharedLevel(library, level);     // "First steps (2)" if taken
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/level_document.h"
#include "editor/level_library.h"
#include "level_content/level_code.h"

namespace Skipmoor::Editor {

// The file ending of an exported level, a file that holds the level's code as text.
inline constexpr std::string_view LEVEL_FILE_ENDING = ".skipmoor-level";
// Where exported levels go, in the data folder beside "My levels".
inline constexpr std::string_view EXPORT_FOLDER = "Exported levels";
// The published web build, whose address a link made on the desktop starts with; the web build's
// links start with the page's own address.
inline constexpr std::string_view PUBLISHED_PAGE = "https://skipmoor.org/play/index.html";

// A saved level as a code carries it; a LevelLibraryError when there is none of the name.
::Level::SharedLevel ShareSavedLevel(const LevelLibrary& library, std::string_view name);

// The text of an exported file when codeLinkOrFile names one, else codeLinkOrFile itself.
std::string LevelCodeTextOf(std::string_view codeLinkOrFile);

// The level of a code, a link or the text of an exported file, refused with the code's or the
// reader's error as play would refuse it (cell kinds without a piece and signs without a caption
// included).
::Level::SharedLevel ReadLevelCodeText(std::string_view text);
// The level as the editor and the pictures take it.
LevelDocument SharedLevelDocument(const ::Level::SharedLevel& level);

// The name of a saved level's exported file, "NAME.skipmoor-level".
std::string ExportFileName(std::string_view name);
// What an exported file of a saved level holds: its code on one line; a LevelLibraryError when
// there is no level of the name.
std::string ExportText(const LevelLibrary& library, std::string_view name);
// Writes ExportText to "<data folder>/Exported levels/NAME.skipmoor-level" (replacing an older
// export of the name) and returns the file's path; a LevelLibraryError when the library is
// read-only or the file cannot be written.
std::filesystem::path ExportSavedLevel(const LevelLibrary& library, std::string_view name);

// Saves the level's two files as they came, under its name or the first free "name (N)";
// returns the name it was saved under. Nothing already saved is changed.
std::string SaveSharedLevel(LevelLibrary& library, const ::Level::SharedLevel& level);

}  // namespace Skipmoor::Editor
