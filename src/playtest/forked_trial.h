#pragma once
// Processes as snapshots: a trial runs on a copy of the whole process made by fork(), so that it
// can play on from the current state of a world and leave the original untouched. The copy's
// answer comes back as its exit status; what else it has to tell goes into memory shared with
// the original, made before the fork. Only for processes that run a single thread.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>

namespace Skipmoor::Playtest {

// Runs work in a copy of this process and waits for it: true when work returned true there. A
// copy that dies of a signal or throws answers false. Raises std::system_error when no copy can
// be made.
bool TryInChild(const std::function<bool()>& work);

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

}  // namespace Skipmoor::Playtest
