// The floors of the code: every #include and every library's link line are held to the table of
// allowed edges (allowed_edges.txt), so that no include runs upward, not even a header-only one
// that the linker never sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Set at compile time, but the files below it are read when the tests run, so the source tree must
// still be there.
const fs::path ROOT = SKIPMOOR_SOURCE_DIR;

using Table = std::map<std::string, std::set<std::string>>;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    // An unreadable file must stop the test: an empty text would pass for a file without includes
    // or targets.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "folder: below below ..." lines; '#' starts a comment.
Table ReadTable(const std::string& text) {
    Table table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) throw std::runtime_error("no ':' in the line " + line);
        std::istringstream words(line.substr(colon + 1));
        // Indexing creates the row even when nothing follows the colon, so a folder with nothing
        // below it still counts as named. The line "a: b c" gives a the set {b, c}, and a second
        // line for a would add to it. The name is everything before the colon, spaces included.
        std::set<std::string>& below = table[line.substr(0, colon)];
        for (std::string word; words >> word;) below.insert(word);
    }
    return table;
}

Table AllowedEdges() { return ReadTable(ReadFile(ROOT / "tests/layers/allowed_edges.txt")); }

// Every folder reachable from `folder` along the table's arrows.
std::set<std::string> Below(const Table& table, const std::string& folder) {
    // The starting folder is not entered here, so it turns up in the result only when a chain of
    // arrows leads back to it; the test for cycles relies on that. With "a: b" and "b: c", the
    // folders below a are b and c.
    std::set<std::string> reached;
    std::vector<std::string> open{folder};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        auto row = table.find(next);
        if (row == table.end()) continue;
        // Only a name that insert reports as new is opened, so the walk ends even on a table with
        // a cycle.
        for (const std::string& below : row->second)
            if (reached.insert(below).second) open.push_back(below);
    }
    return reached;
}

// The table's name of the folder that holds a file: its path below src/, or below the root for
// the apps.
std::string FolderOf(const fs::path& file) {
    const fs::path folder = file.parent_path().lexically_relative(ROOT);
    const std::string name = folder.generic_string();
    // The file src/engine/util/random.h gives "engine/util", while one in apps/x keeps "apps/x".
    // These must be spelled as the table spells its rows.
    return name.starts_with("src/") ? name.substr(4) : name;
}

std::vector<fs::path> SourceFiles() {
    std::vector<fs::path> files;
    // Only these two trees are walked, so the includes of the tests themselves are not held to the
    // table.
    for (const char* top : {"src", "apps"})
        for (const auto& entry : fs::recursive_directory_iterator(ROOT / top)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".h" || path.extension() == ".cpp") files.push_back(path);
        }
    return files;
}

// An include line as written. Quoted separates the "" form, which is held to the table, from the
// <> form, which is held to the list of platform headers.
struct Include {
    std::string Where;  // file:line
    std::string Header;
    bool Quoted;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    // The first group is the opening delimiter, the second the path. Anchoring at the line's start
    // keeps an include behind // from matching.
    static const std::regex INCLUDE(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::istringstream lines(ReadFile(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, INCLUDE))
            includes.push_back(
                {file.lexically_relative(ROOT).generic_string() + ":" + std::to_string(number),
                 match[2], match[1] == "\""});
    }
    return includes;
}

// The folders an include line may reach from `folder`; the message names what is wrong, or is
// empty.
std::string CheckInclude(const Table& table, const std::string& folder, const Include& include) {
    if (!include.Quoted) return "";
    // The header's directory is read as a folder name of the table, so "engine/util/random.h" asks
    // whether engine/util is below the including folder. A bare file name has no directory and
    // passes. Below follows whole chains, so a folder reached through another row is allowed too.
    const std::string target = fs::path(include.Header).parent_path().generic_string();
    if (target.empty() || target == folder || Below(table, folder).contains(target)) return "";
    return include.Where + ": " + folder + " includes " + include.Header + ", but " + target +
           " is not below it\n";
}

TEST(LayersTest, TheTableRunsOneWayAndNamesEveryFolderItPointsAt) {
    const Table table = AllowedEdges();
    ASSERT_FALSE(table.empty());
    for (const auto& [folder, below] : table) {
        EXPECT_FALSE(Below(table, folder).contains(folder)) << folder << " is below itself";
        // A misspelt name has no row, and Below would simply stop there without a word, so it is
        // caught here.
        for (const std::string& name : below)
            EXPECT_TRUE(table.contains(name)) << folder << " points at " << name << ", no row";
    }
}

TEST(LayersTest, EveryIncludeFollowsTheArrows) {
    const Table table = AllowedEdges();
    // Faults are gathered into one text, so that a single run names all of them instead of
    // stopping at the first.
    std::string faults;
    for (const fs::path& file : SourceFiles()) {
        const std::string folder = FolderOf(file);
        if (!table.contains(folder)) {
            faults += file.lexically_relative(ROOT).generic_string() + ": the folder " + folder +
                      " has no row in the table\n";
            // Without a row there is nothing to compare with, and going on would report the file's
            // includes one by one for the same cause.
            continue;
        }
        for (const Include& include : IncludesOf(file))
            faults += CheckInclude(table, folder, include);
    }
    EXPECT_EQ(faults, "");
}

TEST(LayersTest, OnlyTheEngineIncludesThePlatformLibraries) {
    // Entries without a $ match as prefixes, so box2d/ covers whatever lies under it; those with a
    // $ must match the whole name, so zlib.h matches and zlib.hpp does not.
    static const std::regex PLATFORM_HEADER(
        R"(^(SDL|box2d/|nlohmann/|openssl/|curl/|zlib\.h$|qrencode\.h$|md5\.h$|sha2\.h$|httplib\.h$|sqlite3\.h$|libpq-fe\.h$))");
    std::string faults;
    for (const fs::path& file : SourceFiles()) {
        const std::string folder = FolderOf(file);
        // The slash matters: a bare prefix "engine" would also exempt a folder whose name merely
        // begins with it.
        if (folder == "engine" || folder.starts_with("engine/")) continue;
        for (const Include& include : IncludesOf(file))
            if (!include.Quoted && std::regex_search(include.Header, PLATFORM_HEADER))
                faults += include.Where + ": " + include.Header + " outside the engine\n";
    }
    EXPECT_EQ(faults, "");
}

// The CMake targets of a folder's own CMakeLists.txt and the skipmoor_ targets they link.
struct FolderTargets {
    std::vector<std::string> Declared;
    std::set<std::string> Linked;
};

FolderTargets TargetsOf(const fs::path& cmakeLists) {
    static const std::regex COMMENT("#[^\n]*");
    static const std::regex DECLARED(R"(add_(?:library|executable)\(\s*([\w-]+))");
    static const std::regex LINKS(R"(target_link_libraries\(([^)]*)\))");
    // Comments go first, since a target that is commented out must not count and a ')' inside a
    // comment would cut a link list short.
    const std::string text = std::regex_replace(ReadFile(cmakeLists), COMMENT, "");
    FolderTargets targets;
    for (std::sregex_iterator it(text.begin(), text.end(), DECLARED), end; it != end; ++it)
        targets.Declared.push_back((*it)[1]);
    for (std::sregex_iterator it(text.begin(), text.end(), LINKS), end; it != end; ++it) {
        std::istringstream words((*it)[1].str());
        std::string target;
        // The first word is the target that does the linking, so it is read off before the loop.
        // From (skipmoor_a PUBLIC skipmoor_b skipmoor_warnings) only skipmoor_b is kept, as PUBLIC
        // lacks the prefix.
        words >> target;
        for (std::string word; words >> word;)
            if (word.starts_with("skipmoor_") && word != "skipmoor_warnings")
                targets.Linked.insert(word);
    }
    return targets;
}

TEST(LayersTest, EveryFolderIsOneLibraryLinkingItsRow) {
    const Table table = AllowedEdges();
    std::map<std::string, FolderTargets> folders;
    std::map<std::string, std::string> folderOfTarget;
    for (const auto& [folder, below] : table) {
        // The reverse of FolderOf: rows under apps/ start at the root, the others below src/.
        const fs::path base = folder.starts_with("apps/") ? ROOT / folder : ROOT / "src" / folder;
        FolderTargets targets = TargetsOf(base / "CMakeLists.txt");
        // This has to stop the test, not just note a failure, because front() on the next lines
        // needs an element.
        ASSERT_EQ(targets.Declared.size(), 1u) << folder << " builds more or less than one target";
        folderOfTarget[targets.Declared.front()] = folder;
        folders[folder] = std::move(targets);
    }
    // A second pass, because a folder may link a target whose own row comes later in the table; by
    // now every target has its folder.
    for (const auto& [folder, targets] : folders) {
        std::set<std::string> linked;
        for (const std::string& target : targets.Linked) {
            auto owner = folderOfTarget.find(target);
            // A target of no listed folder gets a name with spaces in it, which no row can hold,
            // so the comparison below fails and shows it.
            linked.insert(owner == folderOfTarget.end() ? "(no folder) " + target : owner->second);
        }
        // Equality works both ways: a link the row does not name fails, and so does a name in the
        // row that is not linked. Unlike includes, links are compared with the row alone, not with
        // all that lies below it.
        EXPECT_EQ(linked, table.at(folder)) << folder << " (" << targets.Declared.front()
                                            << ") links other folders than its row names";
    }
}

}  // namespace
