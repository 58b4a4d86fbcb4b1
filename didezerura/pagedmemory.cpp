#include "pagedmemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <new>

namespace didezerura {
namespace {

// The address sanitizer watches the heap, not pages of our own: its builds keep the buffers there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool PagesApart = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool PagesApart = false;
#else
constexpr bool PagesApart = true;
#endif
#else
constexpr bool PagesApart = true;
#endif

// Blocks a connection's start takes again at once need no system call each; what is kept stays
// resident, so it is little.
constexpr std::size_t KeptBytes = std::size_t(1) << 20;
constexpr std::size_t KeptBlocks = 32;

std::size_t page_size()
{
    static const std::size_t size = [] {
        const long value = ::sysconf(_SC_PAGESIZE);
        return value > 0 ? static_cast<std::size_t>(value) : std::size_t(4096);
    }();
    return size;
}

std::size_t rounded(std::size_t bytes)
{
    const std::size_t page = page_size();
    return (std::max<std::size_t>(bytes, 1) + page - 1) / page * page;
}

struct Kept {
    void *pages;
    std::size_t length;
};

struct Cache {
    std::mutex mutex;
    std::array<Kept, KeptBlocks> blocks{};
    std::size_t count = 0;
    std::size_t bytes = 0;
};

Cache &cache()
{
    static Cache *instance = new Cache; // outlives every static buffer freed at exit
    return *instance;
}

} // namespace

void *allocate_pages(std::size_t bytes)
{
    if constexpr (!PagesApart)
        return ::operator new(bytes);
    const std::size_t length = rounded(bytes);
    {
        Cache &kept = cache();
        std::lock_guard lock(kept.mutex);
        for (std::size_t i = kept.count; i-- > 0;) {
            if (kept.blocks[i].length != length)
                continue;
            void *pages = kept.blocks[i].pages;
            kept.blocks[i] = kept.blocks[--kept.count];
            kept.bytes -= length;
            return pages;
        }
    }
    void *pages = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return pages;
}

void free_pages(void *pages, std::size_t bytes)
{
    if (!pages)
        return;
    if constexpr (!PagesApart) {
        ::operator delete(pages);
        return;
    }
    const std::size_t length = rounded(bytes);
    {
        Cache &kept = cache();
        std::lock_guard lock(kept.mutex);
        if (kept.count < KeptBlocks && kept.bytes + length <= KeptBytes) {
            kept.blocks[kept.count++] = {pages, length};
            kept.bytes += length;
            return;
        }
    }
    ::munmap(pages, length);
}

bool pages_apart()
{
    return PagesApart;
}

std::size_t kept_page_bytes()
{
    Cache &kept = cache();
    std::lock_guard lock(kept.mutex);
    return kept.bytes;
}

namespace {
std::atomic<std::size_t> held{0};
} // namespace

void note_held(std::size_t added, std::size_t removed)
{
    if (added)
        held.fetch_add(added, std::memory_order_relaxed);
    if (removed)
        held.fetch_sub(removed, std::memory_order_relaxed);
}

std::size_t held_bytes()
{
    return held.load(std::memory_order_relaxed);
}

bool held_over_cap()
{
    return held.load(std::memory_order_relaxed) > HeldCap;
}

} // namespace didezerura
