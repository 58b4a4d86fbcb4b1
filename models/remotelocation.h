#pragma once

#include <QString>

class Connection;

// Where the connection's destination is, as the engine places it: "<country> <city>", or empty
// when the engine does not know the address, there is no engine host or it is stopping. Blocks
// the calling thread (never the engine's) until the engine has answered.
QString remoteLocation(const Connection &connection);
