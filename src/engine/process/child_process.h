#pragma once
// Work in a copy of this process, made by fork(): the copy starts from the current state of
// everything (a world in play, the class-wide state) and leaves the original untouched. Its
// answer comes back as its exit status; what else it has to tell goes through a pipe. A copy
// dies with the process that made it, however that one ends. Only for processes that run a
// single thread.
#include <sys/types.h>

#include <functional>

namespace Engine {

// Starts work in a copy of this process and returns the copy's id. Output buffered so far is
// written first, so that the copy cannot write it a second time. The copy ends with exit code 0
// when work returned true, 1 when it returned false or threw; no destructor of the original runs
// in it. The copy is killed when this process ends (a parent-death signal), also by SIGKILL.
// Raises std::system_error when no copy can be made.
pid_t StartChild(const std::function<bool()>& work);

// Waits for a copy started by StartChild: true when it returned true. A copy that died of a signal
// answers false.
bool ChildSucceeded(pid_t child);

}  // namespace Engine
