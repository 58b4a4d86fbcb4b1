#pragma once

#include <optional>
#include <string>

// A test that binds fixed loopback addresses (the demo game servers, the bridges) runs in a
// network namespace of its own, with only its own loopback (up), so that a client the developer
// runs or a second test run on the machine holds none of them: as root a new network namespace,
// else inside a new user namespace as well. Called before the process starts any thread. Empty
// when that worked, else why not: the test then goes on in the machine's own network, where a
// taken address is told with the program that holds it.
std::optional<std::string> enterOwnNetwork();
// The answer of the call above, for the test to show (never called: "not tried").
const std::optional<std::string> &ownNetworkRefused();
// The network namespaces ("net:[inode]") the process was in before the call, and is in now.
std::string networkBeforeOwn();
std::string currentNetwork();

// Runs a test group's runner in a network of its own where one can be had.
template <int (*Runner)(int, char **)>
int runInOwnNetwork(int argc, char **argv)
{
    enterOwnNetwork();
    return Runner(argc, argv);
}

// Whether a child of this process can become another local user, uid and gid 65534, as a
// stranger's program runs: the machine's root can, the root of a user namespace of its own has no
// other user to become. Empty when it can, else why not (the call that failed and its errno).
std::optional<std::string> anotherUserRefused();
