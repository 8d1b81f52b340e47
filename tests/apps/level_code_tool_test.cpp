// skipmoor-tool level-code as a player runs it: a level goes out as a line and comes back as the
// same two files; a bad code exits 2 with one line on stderr and writes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/level_library.h"
#include "engine/util/temporary_folder.h"
#include "level_content/level_code.h"
#include "support/bad_level_codes.h"

namespace {

namespace fs = std::filesystem;

// Exit stays -1 unless the command ended normally, so it cannot be mistaken for a real exit code.
struct ToolRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

// Binary mode keeps the \r\n line ends, which the comparisons below depend on. A file that cannot
// be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// GoogleTest makes a new fixture for each test, so each has its own temporary folder; runs within
// one test share it.
class LevelCodeTool : public ::testing::Test {
protected:
    // The tool with the arguments (quoted by the caller where needed).
    ToolRun Tool(const std::string& arguments) {
        const fs::path out = _folder.Path() / "stdout";
        const fs::path err = _folder.Path() / "stderr";
        // A shell parses this line, so spaces or brackets in an argument need quotes from the
        // caller. Each run overwrites the same two output files, and the empty stdin keeps the
        // tool from waiting for input.
        const std::string command = std::string(SKIPMOOR_TOOL) + " level-code " + arguments + " >" +
                                    out.string() + " 2>" + err.string() + " </dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status rather than the exit code: on Linux an exit with 2
        // arrives as 512, and WEXITSTATUS turns it back into 2.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }
    fs::path Write(const std::string& name, const std::string& bytes) {
        fs::path file = _folder.Path() / name;
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the tool is started on it.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    fs::path Folder() const { return _folder.Path(); }

private:
    Engine::TemporaryFolder _folder;
};

const std::string LEVELS = std::string(SKIPMOOR_ASSET_DIR) + "/Levels/";

TEST_F(LevelCodeTool, AFilePairAndASavedLevelComeBackAsTheSameTwoFiles) {
    const ToolRun encoded =
        Tool("encode " + LEVELS + "LevelContent1.txt " + LEVELS + "LevelSettings1.txt");
    ASSERT_EQ(encoded.Exit, 0) << encoded.Err;
    // The first line break must be the last character: "abc\n" gives 3 and 3, while "a\nb\n" gives
    // 1 and 3 and fails.
    ASSERT_EQ(encoded.Out.find('\n'), encoded.Out.size() - 1) << "one line";
    // The code itself is the argument here, without its line break, which would otherwise end the
    // shell command early.
    const ToolRun decoded = Tool("decode " + encoded.Out.substr(0, encoded.Out.size() - 1) +
                                 " --out " + (Folder() / "back").string());
    ASSERT_EQ(decoded.Exit, 0) << decoded.Err;
    EXPECT_EQ(decoded.Out, "LevelContent1\n");
    // The decoded files have fixed names, without the number the source files carried.
    EXPECT_EQ(ReadFile(Folder() / "back/LevelContent.txt"), ReadFile(LEVELS + "LevelContent1.txt"));
    EXPECT_EQ(ReadFile(Folder() / "back/LevelSettings.txt"),
              ReadFile(LEVELS + "LevelSettings1.txt"));

    // "My levels" in a data folder: the level by its name, and back from an exported file.
    fs::create_directories(Folder() / "data");
    // The library lies in "levels" under the data folder, while --data below is given the data
    // folder itself.
    Skipmoor::Editor::LevelLibrary library(Folder() / "data/levels");
    library.SaveTexts("Mine (2)", "0;66;88\r\n10;10;10\r\n",
                      ReadFile(LEVELS + "LevelSettings1.txt"));
    const ToolRun saved = Tool("encode 'Mine (2)' --data " + (Folder() / "data").string());
    ASSERT_EQ(saved.Exit, 0) << saved.Err;
    // The output is written whole, line break included, so this also checks that decode accepts a
    // file ending in one.
    const fs::path file = Write("mine.skipmoor-level", saved.Out);
    ASSERT_EQ(Tool("decode " + file.string() + " --out " + (Folder() / "mine").string()).Exit, 0);
    EXPECT_EQ(ReadFile(Folder() / "mine/LevelContent.txt"), "0;66;88\r\n10;10;10\r\n");
}

TEST_F(LevelCodeTool, ABadCodeExitsTwoWithOneLineSayingWhatIsWrongAndWritesNothing) {
    for (const auto& [code, message] : BadLevelCodes()) {
        // The same file is rewritten for each code, and going through a file keeps the shell from
        // interpreting the code's characters.
        const fs::path file = Write("bad.skipmoor-level", code);
        const ToolRun run =
            Tool("decode " + file.string() + " --out " + (Folder() / "out").string());
        EXPECT_EQ(run.Exit, 2) << message;
        EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
        // All codes share this output folder, so if one of them creates it, the later ones fail
        // here too; look at the first failure.
        EXPECT_FALSE(fs::exists(Folder() / "out")) << message;
    }
}

}  // namespace
