#include "engine/core/ComponentPool.h"

#include <mutex>
#include <new>

namespace {
constexpr std::size_t kGrain = 16;        // the general heap's alignment
constexpr std::size_t kLargest = 512;     // bigger ones are few: the general heap
constexpr std::size_t kBlockBytes = 64 * 1024;  // a block's most; the first ones are small

struct FreeCell {
    FreeCell* next;
};

// One size's cells: those given back first (the last one freed comes out first), then the
// rest of the newest block. Blocks are never given back: their cells are reused.
struct SizeClass {
    FreeCell* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t blockCells = 8;  // doubles per block, so a size used a few times costs little
};

struct Pools {
    std::mutex lock;
    SizeClass classes[kLargest / kGrain];
};

Pools& P()
{
    static Pools* pools = new Pools;  // outlives every component, even static ones
    return *pools;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// Under AddressSanitizer every component comes from the general heap, so that a use after
// its deletion is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

bool Pooled(std::size_t size) { return kPooled && size != 0 && size <= kLargest; }
}

void* ComponentPool::Allocate(std::size_t size)
{
    if (!Pooled(size)) return ::operator new(size);
    const std::size_t cellBytes = (ClassOf(size) + 1) * kGrain;
    Pools& p = P();
    std::lock_guard guard(p.lock);
    SizeClass& c = p.classes[ClassOf(size)];
    if (FreeCell* cell = c.free) {
        c.free = cell->next;
        return cell;
    }
    if (c.next == c.end) {
        const std::size_t bytes = c.blockCells * cellBytes;
        c.next = static_cast<char*>(::operator new(bytes));
        c.end = c.next + bytes;
        if (bytes * 2 <= kBlockBytes) c.blockCells *= 2;
    }
    void* cell = c.next;
    c.next += cellBytes;
    return cell;
}

void ComponentPool::Release(void* cell, std::size_t size) noexcept
{
    if (!cell) return;
    if (!Pooled(size)) {
        ::operator delete(cell);
        return;
    }
    Pools& p = P();
    std::lock_guard guard(p.lock);
    SizeClass& c = p.classes[ClassOf(size)];
    c.free = new (cell) FreeCell{c.free};
}
