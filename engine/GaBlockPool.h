// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for the search's small objects, in blocks of whole cache lines. Each thread
// keeps the blocks it frees on a list of its own and makes new ones from that list
// first, so that the steady churn of chromosomes and tree nodes takes no lock and stays
// in the cache of the core that uses it. Every block starts a cache line and fills its
// lines: two threads working on their own objects never write to one line, whichever
// thread first made the memory. A block may be freed on any thread (it then joins that
// thread's list); a list holds a bounded number of blocks, beyond which they go back to
// the heap, and a thread's list is emptied when the thread ends.
//
// One pool per Tag and block size: each has its own lists and its own count.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GA_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define GA_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define GA_POOL_POISON(address, size) ((void)(address), (void)(size))
#define GA_POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

inline constexpr std::size_t GaCacheLine = 64;

// The size of a block that holds size bytes: whole cache lines.
constexpr std::size_t GaBlockSizeFor(std::size_t size) { return (size + GaCacheLine - 1) / GaCacheLine * GaCacheLine; }

// Memory from the heap for size bytes that starts a cache line and has its lines to
// itself: a plain allocation one line longer, with the block at its first line
// boundary past room for the allocation's address. Unlike aligned allocations, plain
// ones of one size are reused by the heap as they are freed, on whichever thread: when
// one thread keeps freeing what another makes, the memory stays flat instead of
// fragmenting. std::bad_alloc when the heap has none.
inline void* GaAllocateLines(std::size_t size) {
  // The allocation is at least pointer-aligned, so the block starts 8 to 64 bytes in.
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= sizeof(void*));
  char* raw = static_cast<char*>(::operator new(GaBlockSizeFor(size) + GaCacheLine));
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t at = (start + sizeof(void*) + GaCacheLine - 1) & ~uintptr_t(GaCacheLine - 1);
  char* block = raw + (at - start);
  std::memcpy(block - sizeof(void*), &raw, sizeof(void*));
  return block;
}

// Gives back memory from GaAllocateLines.
inline void GaReleaseLines(void* block) noexcept {
  void* raw;
  std::memcpy(&raw, static_cast<char*>(block) - sizeof(void*), sizeof(void*));
  ::operator delete(raw);
}

template <typename Tag, std::size_t Size>
class GaBlockPool {
  static_assert(Size > 0 && Size % GaCacheLine == 0, "blocks are whole cache lines");

 public:
  static constexpr std::size_t kBlockSize = Size;
  // Most blocks a thread's list keeps.
  static constexpr int32_t kListCapacity = 4096;

  // One block, from this thread's list or the heap. std::bad_alloc when the heap has none.
  static void* Allocate() {
    ThreadList& list = list_;
    if (list.length > 0) {
      void* block = list.slots[--list.length];
      GA_POOL_UNPOISON(block, Size);
      ++list.live;
      return block;
    }
    void* memory = GaAllocateLines(Size);
    if (!list.registered && !list.closed) Register();
    CountLive(1);
    return memory;
  }

  // Gives back a block from Allocate.
  static void Release(void* memory) noexcept {
    ThreadList& list = list_;
    if (!list.registered && !list.closed) Register();
    // The array comes with the first block the thread gives back; without memory for
    // it the thread keeps no list.
    if (list.slots == nullptr && !list.closed) list.slots = new (std::nothrow) void*[kListCapacity];
    if (list.slots == nullptr || list.length >= kListCapacity) {
      CountLive(-1);
      GaReleaseLines(memory);
      return;
    }
    list.slots[list.length++] = memory;
    --list.live;
    GA_POOL_POISON(memory, Size);
  }

  // Blocks made and not yet released, counted over the threads that have ended and the
  // calling thread: once every other thread that made or freed blocks has been joined,
  // 0 means that every block was freed.
  static int64_t LiveCount() noexcept { return endedThreadsLive_.load(std::memory_order_relaxed) + list_.live; }

  // Blocks on the calling thread's list now.
  static int32_t FreeOnThisThread() noexcept { return list_.length; }

 private:
  // One thread's list and count. The list is an array of the free blocks' addresses,
  // so that taking and giving back a block reads and writes only the array's top and
  // never the block, whose line may have left the cache. Trivially destructible, so
  // that it stays usable while the thread's other thread-local objects are destroyed:
  // once closed (or without an array), blocks go straight to the heap and the count to
  // the total of ended threads.
  struct ThreadList {
    void** slots;     // kListCapacity entries, from the first block the thread gives back
    int32_t length;
    bool registered;  // the closer below is armed
    bool closed;
    int64_t live;
  };

  // Empties and closes the list when its thread ends.
  struct ListCloser {
    bool armed = false;

    ListCloser() = default;
    ListCloser(const ListCloser&) = delete;
    ListCloser& operator=(const ListCloser&) = delete;
    ~ListCloser() {
      ThreadList& list = list_;
      while (list.length > 0) {
        void* block = list.slots[--list.length];
        GA_POOL_UNPOISON(block, Size);
        GaReleaseLines(block);
      }
      delete[] list.slots;
      list.slots = nullptr;
      list.closed = true;
      endedThreadsLive_.fetch_add(list.live, std::memory_order_relaxed);
      list.live = 0;
    }
  };

  // Called before the list first holds a block or counts one, so that the closer runs
  // at the thread's end.
  static void Register() noexcept {
    closer_.armed = true;
    list_.registered = true;
  }

  static void CountLive(int64_t change) {
    if (list_.closed)
      endedThreadsLive_.fetch_add(change, std::memory_order_relaxed);
    else
      list_.live += change;
  }

  static inline thread_local ThreadList list_{};
  static inline thread_local ListCloser closer_;
  static inline std::atomic<int64_t> endedThreadsLive_{0};
};
