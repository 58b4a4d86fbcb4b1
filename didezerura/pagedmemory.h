#pragma once

// Memory for the relay's byte buffers, kept apart from the C library's arenas: whole pages of
// their own, handed back to the system as soon as they are freed. The buffers of a burst of
// connections come and go together, while a few small records of each (the I/O reactor keeps one
// per socket it ever watched, for reuse) stay; in an arena those records would pin the pages
// the buffers shared with them, and the process would keep most of its peak after the burst.
// Also used by the client's relay, whose buffers live on the same thread.

#include <cstddef>
#include <vector>

namespace didezerura {

// At least `bytes` in pages of their own; throws std::bad_alloc.
void *allocate_pages(std::size_t bytes);
// Frees what allocate_pages(bytes) returned; a few recent blocks are kept for reuse.
void free_pages(void *pages, std::size_t bytes);
// Bytes in the blocks kept for reuse.
std::size_t kept_page_bytes();
// False in a build with the address sanitizer, whose buffers stay on the watched heap.
bool pages_apart();

// The bytes the relay and the engine hold for games, every connection together, against one cap
// for the process: past it, a connection that already holds a little reads no more from its
// source until it has passed on what it holds. Games that stop reading then cannot take the
// process's memory, while the flows that move go on with smaller steps. Any thread.
inline constexpr std::size_t HeldCap = std::size_t(64) << 20;
void note_held(std::size_t added, std::size_t removed);
std::size_t held_bytes();
bool held_over_cap();

// Requests below this size come from the C library's heap: a page each would cost more.
inline constexpr std::size_t PagedMinimum = 1024;

template <class T>
struct PagedAllocator {
    using value_type = T;
    PagedAllocator() = default;
    template <class U>
    PagedAllocator(const PagedAllocator<U> &) noexcept
    {
    }
    T *allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < PagedMinimum)
            return static_cast<T *>(::operator new(bytes));
        return static_cast<T *>(allocate_pages(bytes));
    }
    void deallocate(T *p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < PagedMinimum)
            ::operator delete(p);
        else
            free_pages(p, bytes);
    }
    friend bool operator==(const PagedAllocator &, const PagedAllocator &) { return true; }
};

using PagedBytes = std::vector<char, PagedAllocator<char>>;

} // namespace didezerura
