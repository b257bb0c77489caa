#include "model/gmp_block_cache.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

struct Held {
    unsigned char* block = nullptr;
    std::size_t bytes = 0;
    unsigned char fill = 0;
};

void Fill(Held& held) {
    std::memset(held.block, held.fill, held.bytes);
}

bool Intact(const Held& held, std::size_t bytes) {
    return std::all_of(held.block, held.block + bytes,
                       [&](unsigned char c) { return c == held.fill; });
}

} // namespace

// Blocks of every size, cached or not, grown and shrunk and handed back in any order: no
// block shares bytes with another (each keeps its own fill) and a reallocation keeps the
// bytes both sizes hold.
TEST(GmpBlockCache, BlocksKeepTheirBytesThroughAnyOrderOfUse) {
    std::mt19937 random(11);
    std::vector<Held> held;
    for (int step = 0; step < 20000; ++step) {
        const std::size_t bytes = 1 + random() % (kCachedLimbs * 8 + 24);
        const auto action = random() % 3;
        if (action == 0 || held.empty()) {
            Held h{static_cast<unsigned char*>(CachedGmpAllocate(bytes)), bytes,
                   static_cast<unsigned char>(step)};
            Fill(h);
            held.push_back(h);
            continue;
        }
        const std::size_t at = random() % held.size();
        Held& h = held[at];
        ASSERT_TRUE(Intact(h, h.bytes)) << "step " << step;
        if (action == 1) {
            h.block = static_cast<unsigned char*>(CachedGmpReallocate(h.block, h.bytes, bytes));
            ASSERT_TRUE(Intact(h, std::min(h.bytes, bytes))) << "step " << step;
            h.bytes = bytes;
            Fill(h);
        } else {
            CachedGmpFree(h.block, h.bytes);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    for (const Held& h : held) {
        EXPECT_TRUE(Intact(h, h.bytes));
        CachedGmpFree(h.block, h.bytes);
    }
}

TEST(GmpBlockCache, AFreedBlockServesTheNextRequestOfItsSize) {
    // A block the C allocator gave out, as one made before the cache was switched on.
    void* foreign = std::malloc(16);
    CachedGmpFree(foreign, 16);
    void* again = CachedGmpAllocate(16);
    EXPECT_EQ(again, foreign);
    CachedGmpFree(again, 16);
    // Drain what this test left on the list.
    std::free(CachedGmpAllocate(16));
}

TEST(GmpBlockCache, NumbersComeOutTheSameWithTheCacheOn) {
    const auto work = [] {
        mpq_class sum;
        mpz_class product = 1;
        for (int k = 1; k <= 60; ++k) {
            sum += mpq_class(k % 7 - 3, k * k + 1);
            product *= k; // grows past the cached sizes through reallocation
        }
        return sum.get_str() + " " + product.get_str();
    };
    const std::string before = work();
    UseGmpBlockCache();
    EXPECT_EQ(work(), before);
    EXPECT_EQ(work(), before);
}

TEST(GmpBlockCache, KeptBlocksGoBackToTheCAllocatorOnRequest) {
    std::vector<void*> blocks;
    for (int k = 0; k < 50; ++k)
        blocks.push_back(CachedGmpAllocate(24));
    const std::size_t before = KeptGmpBlocks();
    for (void* block : blocks)
        CachedGmpFree(block, 24);
    EXPECT_EQ(KeptGmpBlocks(), before + 50);
    ReturnKeptGmpBlocks();
    EXPECT_EQ(KeptGmpBlocks(), 0u);
}

// A thread that ends leaves no blocks behind on lists nobody can reach any more, also those
// its other thread_local numbers free as they are destroyed after the lists were returned.
TEST(GmpBlockCache, AnEndingThreadGivesItsBlocksBack) {
    std::size_t keptWhileRunning = 0;
    std::size_t keptAtTheEnd = 1;
    std::thread([&] {
        // Made before the request, so destroyed after the lists are returned.
        struct LastToGo {
            std::size_t* kept;
            ~LastToGo() {
                CachedGmpFree(CachedGmpAllocate(16), 16);
                *kept = KeptGmpBlocks();
            }
        };
        thread_local LastToGo last{&keptAtTheEnd};
        ReturnGmpBlocksAtThreadExit();
        std::vector<void*> blocks;
        for (int k = 0; k < 100; ++k)
            blocks.push_back(CachedGmpAllocate(16));
        for (void* block : blocks)
            CachedGmpFree(block, 16);
        keptWhileRunning = KeptGmpBlocks();
    }).join();
    EXPECT_EQ(keptWhileRunning, 100u);
    EXPECT_EQ(keptAtTheEnd, 0u);
}
