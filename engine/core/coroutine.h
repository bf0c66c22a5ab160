#pragma once
// The C++20 coroutine library in namespace std on every standard library the game is built with.
// libc++ 13, which the web toolchain ships, has it only as <experimental/coroutine> under
// std::experimental; the compiler finds the types it needs there, the code names them in std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
