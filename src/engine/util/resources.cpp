/*
 * Maps extensionless resource paths to files below one root folder and reads them through the
 * regular-file checks. The root is a single value shared by all calls, so it has to be set before
 * the first lookup. FileFor vets a path and joins it to the root; Locate and the two loaders build
 * on it. The loaders throw ResourceError for a file that is refused, whereas Read logs the refusal
 * and hands the result back for its caller to examine.
 */
#include "engine/util/resources.h"

#include <sys/stat.h>

#include "engine/util/log.h"
#include "engine/util/regular_file.h"

namespace Engine {
namespace {
// A function-local static is built on first use, so it exists even for a caller running during
// static initialisation. Until a root is set, "assets" is taken relative to the working folder.
std::filesystem::path& RootFolder() {
    static std::filesystem::path root = "assets";
    return root;
}

// Links are followed: an installed tree may link its data to a shared copy.
FileLimits ResourceLimits(uint64_t maxSize) { return {maxSize, FileLinks::Follow}; }

// The file of a resource below the root, when the path is one the store looks up at all.
std::optional<std::filesystem::path> FileFor(std::string_view path, std::string_view extension) {
    if (!Resources::IsSafePath(path)) {
        Log::Error("Resource path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    return RootFolder() / std::filesystem::path(std::string(path) + std::string(extension));
}

// Absence has two sources here: a path that fails the check, already logged by FileFor, and a file
// that is missing, which is not logged.
std::optional<std::string> LoadBytes(std::string_view path, std::string_view extension) {
    std::optional<std::filesystem::path> file = FileFor(path, extension);
    if (!file) return std::nullopt;
    FileRead read = ReadRegularFile(*file, ResourceLimits(Resources::MAX_TEXT_SIZE));
    if (read.IsRefused()) throw ResourceError(file->string() + " refused: " + read.Reason);
    if (!read.IsRead()) return std::nullopt;
    return std::move(read.Bytes);
}
}  // namespace

FileRead Resources::Read(const std::filesystem::path& file, uint64_t maxSize, uint64_t readAtMost) {
    FileLimits limits = ResourceLimits(maxSize);
    // maxSize still applies to the whole file: with maxSize 4000 and readAtMost 16, a file of 5000
    // bytes is refused although only 16 would be read.
    limits.ReadAtMost = readAtMost;
    FileRead read = ReadRegularFile(file, limits);
    if (read.IsRefused()) Log::Error(file.string() + " refused: " + read.Reason);
    return read;
}

void Resources::SetRoot(std::filesystem::path root) { RootFolder() = std::move(root); }

void Resources::OpenRoot(std::filesystem::path root) {
    std::error_code error;
    // The error_code overloads return false on failure instead of throwing filesystem_error, so a
    // folder that cannot be examined also ends in a ResourceError.
    if (!std::filesystem::is_directory(root, error))
        throw ResourceError("The asset folder " + root.string() + " does not exist");
    if (!std::filesystem::is_regular_file(root / "manifest.txt", error))
        throw ResourceError("The folder " + root.string() +
                            " holds no game assets (no manifest.txt)");
    // Reached only when both checks have passed, so a failed OpenRoot leaves the former root in
    // place.
    SetRoot(std::move(root));
}
const std::filesystem::path& Resources::Root() { return RootFolder(); }

// Judges the text alone and touches no file. The extension that callers append is not examined.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "a/" start becomes 2,
    // equal to the size, and the empty part there is refused, as is the one in "a//b".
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
    std::optional<std::filesystem::path> file = FileFor(path, extension);
    if (!file) return std::nullopt;
    struct stat status {};
    // stat follows links, so a link to a regular file is found, and one whose target is gone
    // counts as absent.
    if (::stat(file->c_str(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        Log::Error(file->string() + " refused: it is not a regular file");
        return std::nullopt;
    }
    return file;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    // A path that fails the check is simply not there; unlike FileFor, this writes no error line.
    // lstat below then counts even a link whose target is gone.
    if (!IsSafePath(path)) return false;
    struct stat status {};
    return ::lstat((RootFolder() / (std::string(path) + std::string(extension))).c_str(),
                   &status) == 0;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return LoadBytes(path, ".txt");
}

std::optional<std::string> Resources::LoadData(std::string_view path) {
    return LoadBytes(path, ".json");
}

}  // namespace Engine
