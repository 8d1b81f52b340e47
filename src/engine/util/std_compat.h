#pragma once
// The few C++20 library parts that the browser build's standard library (libc++ 13) lacks, under
// names of our own that stand for the standard ones wherever those exist. Nothing else in the
// code works around a standard library.
#include <cstring>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::compat {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace Engine::compat
#else
#include <experimental/coroutine>
namespace Engine::compat {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Engine::compat
#endif

#if __has_include(<bit>)
#include <bit>
#endif

namespace Engine::compat {

// std::bit_cast: the bytes of one trivially copyable value read as another of the same size.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To BitCast(const From& from)
noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

}  // namespace Engine::compat
