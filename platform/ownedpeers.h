#pragma once

#include "connectiontables.h"

#include <functional>

namespace platform {

// Sockets of the client whose other ends are other programs' TCP connections: the local relay's
// accepted sockets, which a relayed game is connected to. Resetting our end resets the game's
// connection without any right over the game's process.
//
// A resetter gets the row as the other program sees it (its own address local) and answers
// whether it holds the other end and resets it. It may be called from any thread, and once more
// while its removal runs: it must tell by itself when its owner is gone.
using OwnedPeerResetter = std::function<bool(const ConnectionTables::Row &row)>;

// An id for removeOwnedPeerResetter.
int addOwnedPeerResetter(OwnedPeerResetter resetter);
void removeOwnedPeerResetter(int id);

// Whether one of the resetters held the row's other end and resets it.
bool resetThroughOwnedPeer(const ConnectionTables::Row &row);

} // namespace platform
