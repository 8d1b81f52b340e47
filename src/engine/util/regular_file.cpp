/*
 * Opens, checks and reads files whose kind and size are not known beforehand, and reports each
 * failure as a reason text. ReadRegularFile does the work in a fixed order: open, then fstat on
 * the descriptor, then the size check, then the read, so that no byte is taken from a file before
 * it has passed. ReadNamedFile wraps it and turns a missing or refused file into an exception.
 * IsReplaceableFile judges a path for writing without opening it, and shares the wording of
 * FileKindName with the reader.
 */
#include "engine/util/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/util/file_descriptor.h"

namespace Engine {
namespace {

FileRead Refused(std::string reason) {
    FileRead read;
    read.Result = FileRead::Outcome::Refused;
    read.Reason = std::move(reason);
    return read;
}

// Reads up to want bytes; fewer only at the end of the file.
bool ReadUpTo(int fd, std::string& bytes, uint64_t want) {
    // The whole buffer is allocated before the first read, so the caller must have bounded want.
    // With want 11 and reads of 6, 4 and 0 bytes, got ends at 10 and the final resize trims the
    // string to those 10.
    bytes.resize(static_cast<size_t>(want));
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // A signal may interrupt a read before any byte arrives; that is no failure, so the same
        // read is tried again. On a real error errno is left for the caller's message.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return true;
}

}  // namespace

// Expects a mode that has already failed S_ISREG, since a regular file would fall through to the
// last line. The symbolic link case needs a mode from lstat, as stat reports the link's target
// instead.
std::string FileKindName(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a plain file";
}

std::string RandomFileSuffix() {
    static constexpr char LETTERS[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[RANDOM_FILE_SUFFIX_LENGTH];
    if (::getentropy(random, sizeof random) != 0) {
        // No entropy source: the exclusive create below still refuses any existing name.
        for (unsigned char& byte : random) byte = static_cast<unsigned char>(::rand());
    }
    std::string suffix;
    // The array's closing NUL is left out of the 62 choices; a byte of 65 gives index 3, the
    // letter 'd'.
    for (unsigned char byte : random) suffix += LETTERS[byte % (sizeof LETTERS - 1)];
    return suffix;
}

FileRead ReadRegularFile(const std::filesystem::path& file, const FileLimits& limits) {
    // These flags must be set at the open, because the file's kind is known only afterwards:
    // O_NONBLOCK lets a FIFO without a writer open at once, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (limits.Links == FileLinks::Refuse) flags |= O_NOFOLLOW;
    FileDescriptor fd(::open(file.c_str(), flags));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return {};
        if (errno == ELOOP) return Refused("it is a symbolic link");
        return Refused(std::string("it cannot be opened: ") + std::strerror(errno));
    }
    struct stat status {};
    // Asking the descriptor, not the path, ties the answer to the very file read below, even if
    // the path is renamed or replaced meanwhile.
    if (::fstat(fd.Get(), &status) != 0)
        return Refused(std::string("it cannot be examined: ") + std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return Refused("it is " + FileKindName(status.st_mode) + ", not a regular file");
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    if (size > limits.MaxSize)
        return Refused("it holds " + std::to_string(size) + " bytes, more than the " +
                       std::to_string(limits.MaxSize) + " allowed");
    FileRead read;
    read.Size = size;
    // One byte past the size shows a file that grows while it is read.
    const uint64_t want = std::min(limits.ReadAtMost, size + 1);
    if (!ReadUpTo(fd.Get(), read.Bytes, want))
        return Refused(std::string("it cannot be read: ") + std::strerror(errno));
    // A size of 10 asks for 11 bytes, and getting all 11 means growth. With ReadAtMost at 4 only 4
    // are asked for, so growth goes unnoticed; a file that shrank is returned with the bytes it
    // still had.
    if (read.Bytes.size() > size) return Refused("it grew while it was read");
    read.Result = FileRead::Outcome::Read;
    return read;
}

std::string ReadNamedFile(const std::filesystem::path& file, uint64_t maxSize,
                          const std::string& what) {
    FileRead read = ReadRegularFile(file, {maxSize, FileLinks::Follow});
    if (read.IsRead()) return std::move(read.Bytes);
    const std::string reason = read.IsRefused() ? read.Reason : "it does not exist";
    throw std::runtime_error("cannot read the " + what + " '" + file.string() + "': " + reason);
}

bool IsReplaceableFile(const std::filesystem::path& file, std::string& reason) {
    struct stat status {};
    // lstat looks at the link itself, so a link to a regular file is not replaceable.
    if (::lstat(file.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode)) return true;
        reason = "it exists and is " + FileKindName(status.st_mode) + ", not a regular file";
        return false;
    }
    if (errno != ENOENT) {
        reason = std::strerror(errno);
        return false;
    }
    // A bare name such as "notes.txt" has an empty parent path, which stat would not find; "."
    // stands for the working folder.
    const std::filesystem::path parent = file.parent_path().empty() ? "." : file.parent_path();
    struct stat folder {};
    if (::stat(parent.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        reason = "its folder " + parent.string() + " does not exist";
        return false;
    }
    return true;
}

}  // namespace Engine
