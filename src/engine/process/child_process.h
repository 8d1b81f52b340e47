#pragma once
// Work in a copy of this process, made by fork(): the copy starts from the current state of
// everything (a world in play, the class-wide state) and leaves the original untouched. Its
// answer comes back as its exit status; what else it has to tell goes through a pipe or into
// memory shared with the original, made before the fork. Only for processes that run a single
// thread.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace Engine {

// Starts work in a copy of this process and returns the copy's id. Output buffered so far is
// written first, so that the copy cannot write it a second time. The copy ends with exit code 0
// when work returned true, 1 when it returned false or threw; no destructor of the original runs
// in it. Raises std::system_error when no copy can be made.
pid_t StartChild(const std::function<bool()>& work);

// Waits for a copy started by StartChild: true when it returned true. A copy that died of a signal
// answers false.
bool ChildSucceeded(pid_t child);

// Runs work in a copy of this process and waits for it.
inline bool TryInChild(const std::function<bool()>& work) {
    return ChildSucceeded(StartChild(work));
}

// Memory that every later copy of this process shares with it, zero-filled; raises
// std::system_error when none can be had.
void* MapSharedMemory(size_t bytes);
void UnmapSharedMemory(void* memory, size_t bytes);

// An object of T in shared memory, zero-filled.
template <class T>
class SharedObject {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    SharedObject() : _memory(MapSharedMemory(sizeof(T))) {}
    ~SharedObject() { UnmapSharedMemory(_memory, sizeof(T)); }
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;

    T& operator*() const { return *std::launder(static_cast<T*>(_memory)); }
    T* operator->() const { return &**this; }

private:
    void* _memory;
};

// count objects of T in shared memory, zero-filled.
template <class T>
class SharedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    explicit SharedArray(size_t count) : _count(count), _memory(MapSharedMemory(Bytes(count))) {}
    ~SharedArray() { UnmapSharedMemory(_memory, Bytes(_count)); }
    SharedArray(const SharedArray&) = delete;
    SharedArray& operator=(const SharedArray&) = delete;

    size_t size() const { return _count; }
    // Raises std::out_of_range past the end.
    T& operator[](size_t index) const {
        if (index >= _count) throw std::out_of_range("a shared array has no such entry");
        return std::launder(static_cast<T*>(_memory))[index];
    }

private:
    // A mapping is never empty.
    static size_t Bytes(size_t count) {
        if (count > SIZE_MAX / sizeof(T)) throw std::length_error("a shared array too large");
        return (count == 0 ? 1 : count) * sizeof(T);
    }

    size_t _count;
    void* _memory;
};

}  // namespace Engine
