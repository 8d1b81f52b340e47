#pragma once
// Caps on what this process may use, set on itself (setrlimit), for a copy that runs untrusted
// work (see children.h): past its CPU time it is killed by SIGXCPU, and an allocation past its
// memory fails (std::bad_alloc), so the copy ends and its parent reads no answer.
#include <chrono>
#include <cstddef>
#include <optional>

namespace Engine {

struct ResourceLimits {
    std::optional<std::chrono::seconds> CpuTime;
    // Address space in bytes. Not applied in an AddressSanitizer build, whose shadow memory
    // alone is larger than any such cap.
    std::optional<size_t> MemoryBytes;
};

// Raises std::system_error when a cap cannot be set.
void LimitThisProcess(const ResourceLimits& limits);
// Whether this build applies MemoryBytes (not under AddressSanitizer).
bool MemoryLimitApplies();

}  // namespace Engine
