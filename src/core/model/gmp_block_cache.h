#pragma once
// GMP's limb blocks kept for reuse. An exact solve makes and drops thousands of small numbers
// (a rational is two blocks from its first moment), and the C allocator's general path is
// then most of the time spent. Freed blocks of up to kCachedLimbs limbs go on a list per
// size, one set of lists per thread, and the next request of that size takes one back.
//
// Safe to switch on at any moment: a block is kept under the exact size GMP names for it, so
// one the C allocator gave out before the switch is as good as any; blocks never go back to
// the C allocator while cached, and the lists are capped so that a thread ending leaves little.

#include <cstddef>

inline constexpr std::size_t kCachedLimbs = 8;

/// Makes GMP allocate through the cache from now on (for the whole process). Does nothing in
/// builds with the address sanitizer, whose checks on GMP's blocks would otherwise be lost.
void UseGmpBlockCache();

/// The three functions GMP is given, for tests.
void* CachedGmpAllocate(std::size_t bytes);
void* CachedGmpReallocate(void* block, std::size_t oldBytes, std::size_t newBytes);
void CachedGmpFree(void* block, std::size_t bytes);
