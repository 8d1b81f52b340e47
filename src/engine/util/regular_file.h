#pragma once
// Reading and creating files that someone else may have put in our way.
//
// Readers open their file without blocking (a FIFO planted in its place never hangs the start),
// check through the open descriptor that it is a regular file of at most the size they allow (a
// link to /dev/zero is not read for a gigabyte) and, where a link has no business, refuse to
// follow one. A refusal comes with a reason fit for a log line naming the file.
// Files are written through engine/util/file_writer.h.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

enum class FileLinks { Refuse, Follow };

struct FileLimits {
    uint64_t MaxSize;  // a larger file is refused
    FileLinks Links = FileLinks::Refuse;
    uint64_t ReadAtMost = UINT64_MAX;  // read only the first bytes (a header)
};

struct FileRead {
    enum class Outcome { Read, Missing, Refused };
    Outcome Result = Outcome::Missing;
    std::string Bytes;   // the file, or its first ReadAtMost bytes
    uint64_t Size = 0;   // the whole file's size
    std::string Reason;  // why it was refused ("it is a FIFO, not a regular file")

    bool IsRead() const { return Result == Outcome::Read; }
    bool IsRefused() const { return Result == Outcome::Refused; }
};

// The bytes of a regular file within the limits. A missing file is Missing (no reason); anything
// else that stops the read is Refused with its reason.
FileRead ReadRegularFile(const std::filesystem::path& file, const FileLimits& limits);

// The bytes of a file a user named on a command line (links followed): a std::runtime_error
// "cannot read the <what> '<file>': <reason>" when it is missing or refused.
std::string ReadNamedFile(const std::filesystem::path& file, uint64_t maxSize,
                          const std::string& what);

// "a folder", "a FIFO", "a symbolic link"... for a file's st_mode, in a reason.
std::string FileKindName(unsigned mode);
// RANDOM_FILE_SUFFIX_LENGTH random letters and digits for a temporary's name.
std::string RandomFileSuffix();
constexpr size_t RANDOM_FILE_SUFFIX_LENGTH = 12;

// Whether a path may be replaced by a new regular file: it is missing or a regular file (not a
// link, device, FIFO or folder), and its parent folder exists. Otherwise false with the reason.
bool IsReplaceableFile(const std::filesystem::path& file, std::string& reason);

}  // namespace Engine
