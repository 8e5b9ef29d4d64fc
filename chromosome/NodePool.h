// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for expression nodes. Each thread keeps the nodes it frees on a list of its
// own and makes new ones from that list first, so that the search's steady churn of
// nodes takes no lock and stays in the cache of the core that uses it. A node may be
// freed on any thread (it then joins that thread's list); a list holds a bounded
// number of nodes, beyond which they go back to the heap, and a thread's list is
// emptied when the thread ends.

#include <cstddef>
#include <cstdint>

namespace RKA::NodePool {

// Memory for one node of the given size (always the same size), from this thread's list
// or the heap. std::bad_alloc when the heap has none.
void* Allocate(std::size_t size);
// Gives back memory from Allocate, of the same size.
void Release(void* memory, std::size_t size) noexcept;

// Nodes made and not yet released, counted over the threads that have ended and the
// calling thread: once every other thread that made or freed nodes has been joined, 0
// means that every node was freed.
int64_t LiveCount() noexcept;

// Most nodes a thread's list keeps.
inline constexpr int32_t kListCapacity = 16384;
// Nodes on the calling thread's list now.
int32_t FreeOnThisThread() noexcept;

}  // namespace RKA::NodePool
