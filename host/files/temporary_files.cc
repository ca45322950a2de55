#include "host/files/temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

namespace bbs {
namespace {

// A slot is written only while it is free and published by its flag, so a signal handler that
// interrupts a registration sees either the whole path or nothing.
struct Slot {
  std::atomic<bool> used{false};
  char path[kMaxTemporaryPath];
};
static_assert(std::atomic<bool>::is_always_lock_free);

Slot g_slots[kMaxTemporaryFiles];

}  // namespace

void RememberTemporaryFile(const std::string& host_path) {
  if (host_path.size() >= kMaxTemporaryPath) return;
  for (Slot& slot : g_slots) {
    if (slot.used.load()) continue;
    std::memcpy(slot.path, host_path.c_str(), host_path.size() + 1);
    slot.used.store(true);
    return;
  }
}

void ForgetTemporaryFile(const std::string& host_path) {
  for (Slot& slot : g_slots) {
    if (slot.used.load() && host_path == slot.path) {
      slot.used.store(false);
      return;
    }
  }
}

void RemoveTemporaryFiles() noexcept {
  for (Slot& slot : g_slots) {
    if (slot.used.load()) {
      unlink(slot.path);
      slot.used.store(false);
    }
  }
}

}  // namespace bbs
