// GoogleTest's one-shot signal between threads, for compilers without std::mutex (the release's
// 32-bit compilers, whose thread model is win32). Only GoogleTest's own helper threads wait on
// it, and the suites start none, so an atomic flag is enough. Force-included before GoogleTest's
// headers; <windows.h> is left out, since the platform headers must come before it.
#pragma once

#include <atomic>

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_.store(true, std::memory_order_release); }
  void WaitForNotification() {
    while (!notified_.load(std::memory_order_acquire)) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal

#define GTEST_HAS_NOTIFICATION_ 1
