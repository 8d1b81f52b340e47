/*
 * Keeps integer settings in a map and mirrors them to one text file made of a header line,
 * key=value lines and a checksum line. The constructor fills the map through Parse; each change
 * then rewrites the whole file through Serialise and Write. Settings holds the one process-wide
 * store, which has to be opened before Store is called.
 */
#include "platform/util/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "platform/util/log.h"

namespace Engine {
namespace {

// Parse compares this line exactly, so changing the number makes it refuse files written before.
constexpr const char* HEADER = "skipmoor-settings 1\n";

// Unsigned overflow in the multiplication wraps by design of FNV-1a. The cast keeps bytes above
// 0x7f from being sign-extended before the xor.
uint32_t Fnv1a(const std::string& bytes, size_t length) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return hash;
}

// A key holding '=' or a line break would split its line in the wrong place when read back.
bool ValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (c < 0x20 || c > 0x7e || c == '=') return false;
    return true;
}

std::string ChecksumLine(const std::string& body) {
    char line[32];
    std::snprintf(line, sizeof line, "end %08x\n", Fnv1a(body, body.size()));
    return line;
}

}  // namespace

// The map iterates in key order, so equal settings give identical text. The checksum covers the
// header as well as the values.
std::string SettingsStore::Serialise(const std::map<std::string, int32_t>& values) {
    std::string body = HEADER;
    for (const auto& [key, value] : values) body += key + "=" + std::to_string(value) + "\n";
    return body + ChecksumLine(body);
}

std::optional<std::map<std::string, int32_t>> SettingsStore::Parse(const std::string& text) {
    if (text.rfind(HEADER, 0) != 0) return std::nullopt;
    // Searching from the end matters because keys may contain spaces, so "end " can also occur
    // inside one.
    size_t endLine = text.rfind("end ");
    if (endLine == std::string::npos || endLine < std::strlen(HEADER)) return std::nullopt;
    std::string body = text.substr(0, endLine);
    // Comparing all of the remaining text also refuses anything that follows the checksum line.
    if (text.substr(endLine) != ChecksumLine(body)) return std::nullopt;

    std::map<std::string, int32_t> values;
    size_t at = std::strlen(HEADER);
    while (at < body.size()) {
        size_t newline = body.find('\n', at);
        if (newline == std::string::npos) return std::nullopt;
        std::string line = body.substr(at, newline - at);
        at = newline + 1;
        size_t equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        std::string key = line.substr(0, equals);
        int32_t value = 0;
        const char* first = line.data() + equals + 1;
        const char* last = line.data() + line.size();
        auto [end, error] = std::from_chars(first, last, value);
        // Parsing stops at the first character that is no digit, so "12x" leaves end short of
        // last; 3000000000 sets the range error. One bad line refuses the whole file.
        if (!ValidKey(key) || error != std::errc() || end != last || first == last)
            return std::nullopt;
        values[key] = value;
    }
    return values;
}

SettingsStore::SettingsStore(std::filesystem::path path) : _path(std::move(path)) {
    std::ifstream in(_path, std::ios::binary);
    if (!in) return;  // a first run has no file yet
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (auto values = Parse(buffer.str())) {
        _values = std::move(*values);
    } else {
        Log::Error("Settings file " + _path.string() +
                   " is damaged or from a newer version; starting from empty settings");
    }
}

// An absent key and a stored 0 both read as 0; HasKey tells them apart.
int32_t SettingsStore::GetInt(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? 0 : it->second;
}

bool SettingsStore::HasKey(const std::string& key) const { return _values.count(key) > 0; }

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    assert(ValidKey(key) && "settings keys are printable ASCII without '='");
    auto it = _values.find(key);
    // An unchanged value costs no disk write, while a first 0 for an absent key is still stored.
    if (it != _values.end() && it->second == value) return;
    _values[key] = value;
    Write();
}

void SettingsStore::DeleteAll() {
    _values.clear();
    Write();
}

void SettingsStore::SetWriteInterrupt(WriteInterrupt interrupt, void* context) {
    _interrupt = interrupt;
    _interruptContext = context;
}

// The new text is written to a neighbouring temporary file and flushed before the rename puts it
// in place, so a failure before that point leaves the previous settings file as it was. The
// interrupt callback is asked after each step and can end the write there.
bool SettingsStore::Write() {
    auto interrupted = [&](WriteStep step) {
        return _interrupt && _interrupt(step, _interruptContext);
    };
    auto fail = [&](const char* what) {
        Log::Error("Settings file " + _path.string() + ": " + what +
                   " failed: " + std::strerror(errno));
        return false;
    };
    std::error_code ignored;
    std::filesystem::create_directories(_path.parent_path(), ignored);
    std::filesystem::path temporary = _path;
    temporary += ".tmp";
    std::string text = Serialise(_values);

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("opening the temporary file");
    if (interrupted(WriteStep::OpenTemporary)) return false;
    std::unique_ptr<int, void (*)(int*)> closer(&fd, [](int* f) {
        if (*f >= 0) ::close(*f);
    });
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A signal may interrupt the call before any byte is written; that is retried, and a short
        // write continues from where it stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("writing");
        written += static_cast<size_t>(n);
        if (interrupted(WriteStep::WriteBytes)) return false;
    }
    if (::fsync(fd) != 0) return fail("flushing");
    if (interrupted(WriteStep::Flush)) return false;
    // Setting fd to -1 first keeps closer from closing the same descriptor a second time.
    int closing = std::exchange(fd, -1);
    if (::close(closing) != 0) return fail("closing");
    if (interrupted(WriteStep::Close)) return false;
    if (::rename(temporary.c_str(), _path.c_str()) != 0) return fail("replacing");
    if (interrupted(WriteStep::Rename)) return false;
    // The rename is an entry in the folder, so the folder is flushed too. A bare file name has an
    // empty parent, hence ".". Failure here is ignored, as the file is already replaced.
    int folder = ::open(_path.parent_path().empty() ? "." : _path.parent_path().c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    interrupted(WriteStep::SyncFolder);
    return true;
}

namespace {
std::unique_ptr<SettingsStore>& Current() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

void Settings::Open(const std::filesystem::path& path) {
    // The new store is built before the old one is destroyed; references taken from Store earlier
    // do not outlive this.
    Current() = std::make_unique<SettingsStore>(path);
}
void Settings::Close() { Current().reset(); }

SettingsStore& Settings::Store() {
    assert(Current() && "Settings::Open runs at start-up before the store is used");
    return *Current();
}

}  // namespace Engine
