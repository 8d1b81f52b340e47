/*
 * Turns the caps that are set into setrlimit calls on the calling process; an empty cap makes no
 * call and leaves the present limit alone.
 */
#include "engine/process/resource_limits.h"

#include <sys/resource.h>

#include <cerrno>
#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
#define SKIPMOOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKIPMOOR_ADDRESS_SANITIZER 1
#endif
#endif

namespace Engine {

namespace {

void Limit(int resource, rlim_t soft, rlim_t hard, const char* what) {
    const rlimit limit{soft, hard};
    if (setrlimit(resource, &limit) != 0)
        throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

void LimitThisProcess(const ResourceLimits& limits) {
    if (limits.CpuTime) {
        // A CpuTime of 10 gives a soft cap of 10 and a hard cap of 11.
        const auto seconds = static_cast<rlim_t>(limits.CpuTime->count());
        // SIGXCPU at the soft cap; SIGKILL a second later for a process that catches it.
        Limit(RLIMIT_CPU, seconds, seconds + 1, "setrlimit(RLIMIT_CPU)");
    }
    if (limits.MemoryBytes && MemoryLimitApplies()) {
        const auto bytes = static_cast<rlim_t>(*limits.MemoryBytes);
        // Soft and hard are equal, so a process without privileges cannot raise the cap again.
        Limit(RLIMIT_AS, bytes, bytes, "setrlimit(RLIMIT_AS)");
    }
}

bool MemoryLimitApplies() {
#ifdef SKIPMOOR_ADDRESS_SANITIZER
    return false;
#else
    return true;
#endif
}

}  // namespace Engine
