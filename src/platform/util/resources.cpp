/*
 * Finds resource files below one process-wide root and reads them whole. Both loaders go through
 * Locate, which checks the path's text before it touches the disk. A refused path, a missing file
 * and one that cannot be opened all come back as an empty optional, and only the refusal is logged
 * here.
 */
#include "platform/util/resources.h"

#include <fstream>
#include <sstream>

#include "platform/util/log.h"

namespace Engine {
namespace {
std::filesystem::path& RootFolder() {
    static std::filesystem::path root = "assets";
    return root;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootFolder() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootFolder(); }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the size so that a trailing slash yields one more, empty part: for "a/"
    // start becomes 2, equal to the size, and the empty part is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::string_view extension) {
    if (!IsSafePath(path)) {
        Log::Error("Resource path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    // The extension is appended to the text, so a dot in the name survives: "a.b" becomes
    // "a.b.txt".
    std::filesystem::path file =
        RootFolder() / std::filesystem::path(std::string(path) + std::string(extension));
    std::error_code error;
    // With the error argument, a failed file query counts as absent instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path, ".txt");
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadData(std::string_view path) {
    auto file = Locate(path, ".json");
    return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace Engine
