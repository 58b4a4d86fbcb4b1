#pragma once

#include <cstdlib>
#include <memory>

namespace platform {

// xcb hands out its replies, events and errors in malloc'd memory.
struct XcbFree {
    void operator()(void *p) const { std::free(p); }
};
template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;

} // namespace platform
