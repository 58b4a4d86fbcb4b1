// A bridge stand-in in a process of its own, as the local services run theirs beside the client:
// a test that measures the client's memory through a bridge counts none of the bridge's. Listens
// on 127.0.0.1, prints "port <n>" and carries connections until its standard input ends.
#include "devservices/bridgestandin.h"

#include <cstdio>
#include <unistd.h>

int main()
{
    devservices::BridgeStandIn bridge;
    if (!bridge.listen()) {
        std::fprintf(stderr, "The bridge stand-in cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("port %u\n", unsigned(bridge.port()));
    std::fflush(stdout);
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    bridge.stop();
    return 0;
}
