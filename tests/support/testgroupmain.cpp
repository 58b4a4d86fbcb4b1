// The main of an executable that holds several test classes (see testgroup.h).
#include "testgroup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace testgroup {
namespace {

std::map<std::string, Runner> &registry()
{
    static std::map<std::string, Runner> runners;
    return runners;
}

} // namespace

bool add(const char *name, Runner runner)
{
    if (!registry().emplace(name, runner).second) {
        std::fprintf(stderr, "Two tests are named %s\n", name);
        std::abort();
    }
    return true;
}

} // namespace testgroup

int main(int argc, char **argv)
{
    const auto &runners = testgroup::registry();
    const auto found = argc >= 2 ? runners.find(argv[1]) : runners.end();
    if (found == runners.end()) {
        std::fprintf(stderr, "Usage: %s TEST [Qt Test options]\nTests:", argc > 0 ? argv[0] : "tests");
        for (const auto &[name, runner] : runners)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Qt Test sees the program and its own options, as if the test were a program of its own.
    std::vector<char *> rest{argv[0]};
    for (int i = 2; i < argc; ++i)
        rest.push_back(argv[i]);
    rest.push_back(nullptr);
    int restCount = static_cast<int>(rest.size()) - 1;
    return found->second(restCount, rest.data());
}
