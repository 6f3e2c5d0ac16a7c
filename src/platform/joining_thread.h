// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// JoiningThread: a thread of work that is joined when it is destroyed, as
// std::jthread is. It is std::jthread where the C++ library has it, and
// ThreadJoinedAtEnd where it does not (libc++ 13, which Debian's emscripten
// ships), which gives what the tool uses of std::jthread: a thread started
// on a function, movable, joined at its end.
//
// WebAssembly built without threads starts none: there ThreadJoinedAtEnd
// throws std::system_error at once, as std::thread does when a system refuses
// another thread, so a pool of helpers is the calling thread alone.
#pragma once

#include <system_error>
#include <thread>
#include <utility>
#include <version>

class ThreadJoinedAtEnd {
 public:
  // Starts a thread running function(). Throws std::system_error when no
  // thread can be started.
  template <class Function>
  explicit ThreadJoinedAtEnd(Function&& function)
      : thread_(start(std::forward<Function>(function))) {}
  ThreadJoinedAtEnd(ThreadJoinedAtEnd&&) noexcept = default;
  ThreadJoinedAtEnd& operator=(ThreadJoinedAtEnd&& other) noexcept {
    join();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~ThreadJoinedAtEnd() { join(); }

 private:
  template <class Function>
  static std::thread start(Function&& function) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)function;
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "this build starts no threads");
#else
    return std::thread(std::forward<Function>(function));
#endif
  }

  void join() {
    if (thread_.joinable()) thread_.join();
  }

  std::thread thread_;
};

#if defined(__cpp_lib_jthread) && !defined(__EMSCRIPTEN__)
using JoiningThread = std::jthread;
#else
using JoiningThread = ThreadJoinedAtEnd;
#endif
