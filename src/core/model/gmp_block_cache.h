#pragma once
// GMP's limb blocks kept for reuse. An exact solve makes and drops thousands of small numbers
// (a rational is two blocks from its first moment), and the C allocator's general path is
// then most of the time spent. Freed blocks of up to kCachedLimbs limbs go on a list per
// size, one set of lists per thread, and the next request of that size takes one back.
//
// Safe to switch on at any moment: a block is kept under the exact size GMP names for it, so
// one the C allocator gave out before the switch is as good as any; blocks never go back to
// the C allocator while cached, and the lists are capped. A thread that ends before the process
// gives its blocks back when asked to (ReturnGmpBlocksAtThreadExit); another leaves its lists
// behind, at most the cap.

#include <cstddef>

inline constexpr std::size_t kCachedLimbs = 8;

/// Makes GMP allocate through the cache from now on (for the whole process). Does nothing in
/// builds with the address sanitizer, whose checks on GMP's blocks would otherwise be lost.
void UseGmpBlockCache();

/// Gives the blocks this thread keeps back to the C allocator once the thread ends, and keeps
/// none after that. For threads that end before the process does (the batch's answering
/// threads): their lists would otherwise be lost with them. Call it first in the thread, so
/// that it runs after the thread's other thread_local numbers are destroyed.
void ReturnGmpBlocksAtThreadExit();

/// Gives the blocks this thread keeps back to the C allocator now.
void ReturnKeptGmpBlocks();

/// Blocks this thread keeps, for tests.
std::size_t KeptGmpBlocks();

/// The three functions GMP is given, for tests.
void* CachedGmpAllocate(std::size_t bytes);
void* CachedGmpReallocate(void* block, std::size_t oldBytes, std::size_t newBytes);
void CachedGmpFree(void* block, std::size_t bytes);
