#include "engine/util/unreadable_copy.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/util/file_writer.h"

namespace Engine {
namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

std::string CopyPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".unreadable-";
}

// The wall clock in UTC to the nanosecond, as 20261224-043512-123456789: a reader sees when a
// copy was made, and several in one second get names of their own.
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

// The copies of file other than keep, oldest first by the time they were written (a name's date
// is the clock's when it was made, and a clock can run ahead).
std::vector<std::string> OlderCopies(const FileArea& folder, const std::filesystem::path& file,
                                     const std::string& keep) {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> copies;
    for (const std::string& name : folder.List("")) {
        std::error_code error;
        const auto written = std::filesystem::last_write_time(folder.Root() / name, error);
        if (name.rfind(CopyPrefix(file), 0) == 0 && name != keep && !error)
            copies.emplace_back(written, name);
    }
    std::sort(copies.begin(), copies.end());
    std::vector<std::string> names;
    names.reserve(copies.size());
    for (auto& copy : copies) names.push_back(std::move(copy.second));
    return names;
}

}  // namespace

KeptCopy KeepUnreadableCopy(const std::filesystem::path& file, const std::string& bytes,
                            size_t keep) {
    const FileArea folder(FolderOf(file));
    const std::string name = CopyPrefix(file) + Timestamp();
    if (const FileOutcome written = folder.Write(name, bytes); !written)
        return {{}, written.Reason};
    // The copy just made is one of those kept, whatever the dates of the others.
    const std::vector<std::string> older = OlderCopies(folder, file, name);
    for (size_t i = 0; keep > 0 && i + keep <= older.size(); ++i) folder.Remove(older[i]);
    return {folder.Root() / name, {}};
}

}  // namespace Engine
