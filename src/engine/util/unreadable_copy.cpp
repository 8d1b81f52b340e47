#include "engine/util/unreadable_copy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/util/regular_file.h"

namespace Engine {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

std::string CopyPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".unreadable-";
}

// The wall clock in UTC to the nanosecond, as 20261224-043512-123456789: copies sort by the
// time they were made, even several in one second.
std::string Timestamp() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm utc{};
    gmtime_r(&now.tv_sec, &utc);
    char seconds[32];
    std::strftime(seconds, sizeof seconds, "%Y%m%d-%H%M%S", &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%s-%09ld", seconds, static_cast<long>(now.tv_nsec));
    return text;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

void RemoveOldestCopies(const std::filesystem::path& file, size_t keep) {
    const std::string prefix = CopyPrefix(file);
    std::vector<std::filesystem::path> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), error))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) copies.push_back(entry.path());
    if (copies.size() <= keep) return;
    std::sort(copies.begin(), copies.end());
    for (size_t i = 0; i + keep < copies.size(); ++i) std::filesystem::remove(copies[i], error);
}

}  // namespace

KeptCopy KeepUnreadableCopy(const std::filesystem::path& file, const std::string& bytes,
                            size_t keep) {
    NewFile created =
        CreateExclusiveFile([&] { return FolderOf(file) / (CopyPrefix(file) + Timestamp()); });
    if (created.Descriptor < 0) return {{}, created.Reason};
    const bool written = WriteAll(created.Descriptor, bytes);
    const int writeError = errno;
    const bool closed = ::close(created.Descriptor) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(created.Path, ignored);
        return {{}, std::strerror(written ? errno : writeError)};
    }
    RemoveOldestCopies(file, keep);
    return {created.Path, {}};
}

}  // namespace Engine
