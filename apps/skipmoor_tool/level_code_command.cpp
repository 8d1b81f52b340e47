// level-code encode NAME [--data DIR] | encode CONTENT SETTINGS [--name NAME]
// level-code decode CODE_OR_FILE --out DIR
//
// Encode prints the code of a level of "My levels" (in DIR/levels, the game's data folder by
// default) or of a file pair on one line. Decode writes the two level files of a code, a link or
// an exported file into DIR; a text that is not a good code exits 2 with one line on stderr
// saying what is wrong, and nothing is written.
#include <cstdio>
#include <filesystem>
#include <string>

#include "commands.h"
#include "editor/level_library.h"
#include "editor/shared_level.h"
#include "engine/system/user_data.h"
#include "engine/util/file_writer.h"
#include "level_content/level_name.h"
#include "level_tool_setup.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

namespace fs = std::filesystem;
using Level::LevelCode;

constexpr int BAD_CODE_EXIT = 2;

// The positional arguments before the first option.
size_t Positionals(CommandArgs args) {
    size_t count = 0;
    while (count < args.size() && !args[count].starts_with("--")) ++count;
    return count;
}

// A file pair's level name: the folder of a "My levels" pair, else the content file's name.
std::string PairName(const fs::path& content) {
    const fs::path folder = content.parent_path().filename();
    const std::string name = content.filename() == Skipmoor::Editor::LevelLibrary::CONTENT_FILE
                                 ? folder.string()
                                 : content.stem().string();
    return Level::IsSafeLevelName(name) ? name : "Level";
}

Level::SharedLevel LevelToEncode(CommandArgs args) {
    const size_t given = Positionals(args);
    if (given == 1) {
        ToolArgs options(args.subspan(1), {"--data"});
        const fs::path data = options.Has("--data")
                                  ? fs::path(options.GetString("--data"))
                                  : Engine::UserDataFolder("Skipmoor", "Skipmoor");
        return Skipmoor::Editor::ShareSavedLevel(Skipmoor::Editor::LevelLibrary(data / "levels"),
                                                 args[0]);
    }
    if (given != 2)
        throw UsageError("encode needs a level name or a grid file and a settings file");
    ToolArgs options(args.subspan(2), {"--name"});
    const Skipmoor::CustomLevelFiles files = ReadLevelPair(args[0], args[1]);
    const std::string name =
        options.Has("--name") ? options.GetString("--name") : PairName(fs::path(args[0]));
    return {name, files.Content, files.Settings, std::nullopt};
}

int Decode(CommandArgs args) {
    if (Positionals(args) != 1) throw UsageError("decode needs one code, link or file");
    ToolArgs options(args.subspan(1), {"--out"});
    const fs::path out(options.GetString("--out"));
    Level::SharedLevel level;
    try {
        level = Skipmoor::Editor::ReadLevelCodeText(Skipmoor::Editor::LevelCodeTextOf(args[0]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skipmoor-tool level-code: %s\n", error.what());
        return BAD_CODE_EXIT;
    }
    std::error_code made;
    fs::create_directories(out, made);
    for (const auto& [file, text] :
         {std::pair{Skipmoor::Editor::LevelLibrary::CONTENT_FILE, &level.ContentText},
          std::pair{Skipmoor::Editor::LevelLibrary::SETTINGS_FILE, &level.SettingsText}}) {
        const Engine::FileOutcome written = Engine::WriteFileWhole(out / file, *text);
        if (!written) throw std::runtime_error(written.Reason);
    }
    std::printf("%s\n", level.Name.c_str());
    return 0;
}

}  // namespace

int RunLevelCode(CommandArgs args) {
    if (args.empty()) throw UsageError("needs encode or decode");
    if (args[0] == "decode") return Decode(args.subspan(1));
    if (args[0] != "encode")
        throw UsageError("needs encode or decode, not '" + std::string(args[0]) + "'");
    std::printf("%s\n", LevelCode::Encode(LevelToEncode(args.subspan(1))).c_str());
    return 0;
}

}  // namespace SkipmoorTool
