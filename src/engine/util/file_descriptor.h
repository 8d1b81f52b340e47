#pragma once
// An open file descriptor that closes itself; -1 holds none. For the engine's file code only.
#include <unistd.h>

#include <utility>

namespace Engine {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_fd, other._fd);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }
    // Closes it now, for callers that must know whether the close succeeded (0, or -1 and errno).
    int Close() { return _fd < 0 ? 0 : ::close(std::exchange(_fd, -1)); }

private:
    int _fd = -1;
};

}  // namespace Engine
