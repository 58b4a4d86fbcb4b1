#pragma once

// The relay's connections each hold buffers while they live; when many of them have ended, the
// C library keeps the freed pages in its arenas (one per thread that allocated) instead of giving
// them back, and the client's resident memory stays at its peak for the rest of the run. These
// count the relay's open connections and, each time their number has fallen to half of its
// peak since the last time (to none at the end), hand the freed memory back to the system when
// the arenas keep more than a few MiB free: a burst of connections costs its memory only while
// it lasts, and the hand-back (a walk of the arenas) runs a few times per burst, never per
// connection. Callable from any thread.
namespace memoryreturn {

void connectionOpened();
void connectionClosed();

} // namespace memoryreturn
