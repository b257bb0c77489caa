#include "model/gmp_block_cache.h"

#include <gmp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kLimbBytes = sizeof(mp_limb_t);
/// Most blocks one list keeps; the rest go back to the C allocator.
constexpr std::size_t kMostKept = 4096;

/// A free block holds the link to the next one.
struct FreeBlock {
    FreeBlock* next;
};

/// One list per whole number of limbs, 1 to kCachedLimbs. Trivially destructible, so that the
/// lists stay usable while other objects are destroyed at exit.
struct BlockLists {
    std::array<FreeBlock*, kCachedLimbs> head{};
    std::array<std::size_t, kCachedLimbs> count{};
};
thread_local BlockLists lists;

/// The list for a block of `bytes`, or kCachedLimbs for a size no list keeps.
std::size_t ListOf(std::size_t bytes) {
    if (bytes == 0 || bytes % kLimbBytes != 0 || bytes > kCachedLimbs * kLimbBytes)
        return kCachedLimbs;
    return bytes / kLimbBytes - 1;
}

/// As GMP's own allocator does, a request the C allocator refuses ends the program: GMP
/// cannot go on without the block.
void* Checked(void* block) {
    if (!block) {
        std::fputs("GNU MP: Cannot allocate memory\n", stderr);
        std::abort();
    }
    return block;
}

void* FromC(std::size_t bytes) {
    return Checked(std::malloc(bytes));
}

} // namespace

void* CachedGmpAllocate(std::size_t bytes) {
    const std::size_t list = ListOf(bytes);
    if (list == kCachedLimbs || !lists.head[list])
        return FromC(bytes);
    FreeBlock* block = lists.head[list];
    lists.head[list] = block->next;
    --lists.count[list];
    return block;
}

void CachedGmpFree(void* block, std::size_t bytes) {
    const std::size_t list = ListOf(bytes);
    if (list == kCachedLimbs || lists.count[list] == kMostKept) {
        std::free(block);
        return;
    }
    auto* top = static_cast<FreeBlock*>(block);
    top->next = lists.head[list];
    lists.head[list] = top;
    ++lists.count[list];
}

void* CachedGmpReallocate(void* block, std::size_t oldBytes, std::size_t newBytes) {
    if (oldBytes == newBytes)
        return block;
    if (ListOf(oldBytes) == kCachedLimbs && ListOf(newBytes) == kCachedLimbs) {
        return Checked(std::realloc(block, newBytes));
    }
    void* moved = CachedGmpAllocate(newBytes);
    std::memcpy(moved, block, std::min(oldBytes, newBytes));
    CachedGmpFree(block, oldBytes);
    return moved;
}

void ReturnKeptGmpBlocks() {
    for (std::size_t list = 0; list < kCachedLimbs; ++list) {
        while (FreeBlock* block = lists.head[list]) {
            lists.head[list] = block->next;
            std::free(block);
        }
        lists.count[list] = 0;
    }
}

std::size_t KeptGmpBlocks() {
    // The blocks themselves, not the counts, which a thread that is ending sets to full.
    std::size_t kept = 0;
    for (const FreeBlock* block : lists.head)
        for (; block; block = block->next)
            ++kept;
    return kept;
}

void ReturnGmpBlocksAtThreadExit() {
    struct ReturnAtExit {
        ~ReturnAtExit() {
            ReturnKeptGmpBlocks();
            // Lists that count as full send every later block straight to the C allocator,
            // and empty ones give none out: nothing is kept once the thread is ending.
            lists.count.fill(kMostKept);
        }
    };
    thread_local ReturnAtExit returner;
    (void)returner;
}

void UseGmpBlockCache() {
#if !defined(__SANITIZE_ADDRESS__)
    mp_set_memory_functions(CachedGmpAllocate, CachedGmpReallocate, CachedGmpFree);
#endif
}
