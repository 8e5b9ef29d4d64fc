// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chromosome/NodePool.h"

#include <atomic>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RKA_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define RKA_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define RKA_POISON(address, size) ((void)(address), (void)(size))
#define RKA_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace RKA::NodePool {

namespace {

struct FreeNode {
  FreeNode* next;
};

// One thread's list and count. Trivially destructible, so that it stays usable while
// the thread's other thread-local objects are destroyed: once closed, nodes go
// straight to the heap and the count to the total of ended threads.
struct ThreadList {
  FreeNode* head;
  int32_t length;
  bool registered;  // the closer below is armed
  bool closed;
  std::size_t nodeSize;
  int64_t live;
};

thread_local ThreadList list;
std::atomic<int64_t> endedThreadsLive{0};

// Empties and closes the list when its thread ends.
struct ListCloser {
  bool armed = false;

  ListCloser() = default;
  ListCloser(const ListCloser&) = delete;
  ListCloser& operator=(const ListCloser&) = delete;
  ~ListCloser() {
    while (list.head) {
      FreeNode* node = list.head;
      RKA_UNPOISON(node, list.nodeSize);
      list.head = node->next;
      ::operator delete(node);
    }
    list.length = 0;
    list.closed = true;
    endedThreadsLive.fetch_add(list.live, std::memory_order_relaxed);
    list.live = 0;
  }
};

thread_local ListCloser closer;

// Called before the list first holds a node or counts one, so that the closer runs at
// the thread's end.
void Register(std::size_t size) {
  closer.armed = true;
  list.registered = true;
  list.nodeSize = size;
}

void CountLive(int64_t change) {
  if (list.closed)
    endedThreadsLive.fetch_add(change, std::memory_order_relaxed);
  else
    list.live += change;
}

}  // namespace

void* Allocate(std::size_t size) {
  if (FreeNode* node = list.head) {
    RKA_UNPOISON(node, size);
    list.head = node->next;
    --list.length;
    ++list.live;
    return node;
  }
  void* memory = ::operator new(size);
  if (!list.registered && !list.closed) Register(size);
  CountLive(1);
  return memory;
}

void Release(void* memory, std::size_t size) noexcept {
  if (list.closed || list.length >= kListCapacity) {
    CountLive(-1);
    ::operator delete(memory);
    return;
  }
  if (!list.registered) Register(size);
  auto* node = static_cast<FreeNode*>(memory);
  node->next = list.head;
  list.head = node;
  ++list.length;
  --list.live;
  RKA_POISON(node, size);
}

int64_t LiveCount() noexcept { return endedThreadsLive.load(std::memory_order_relaxed) + list.live; }

int32_t FreeOnThisThread() noexcept { return list.length; }

}  // namespace RKA::NodePool
