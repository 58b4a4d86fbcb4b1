// The main of an executable that holds several test classes (see testgroup.h).
#include "testgroup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace testgroup {
namespace {

std::map<std::string, Runner> &registry()
{
    static std::map<std::string, Runner> runners;
    return runners;
}

// A home of the run's own, removed when the run ends: the settings store, caches and data
// folders every test of the client writes are its own, so that tests running side by side never
// read or rewrite each other's files and nothing reaches the user's real configuration.
class TemporaryHome {
public:
    TemporaryHome()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "quorvan-test-XXXXXX").string();
        if (error || !mkdtemp(pattern.data())) {
            std::fprintf(stderr, "Cannot make a temporary home for the tests\n");
            return;
        }
        path_ = pattern;
        for (const auto &[variable, folder] :
             {std::pair{"XDG_CONFIG_HOME", "/config"}, std::pair{"XDG_CACHE_HOME", "/cache"},
              std::pair{"XDG_DATA_HOME", "/data"}}) {
            const std::string full = path_ + folder;
            std::filesystem::create_directories(full, error);
            setenv(variable, full.c_str(), 1);
        }
    }
    ~TemporaryHome()
    {
        if (path_.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    bool made() const { return !path_.empty(); }
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;

private:
    std::string path_;
};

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
    // Without a home of its own a run would write into the user's real configuration.
    testgroup::TemporaryHome home;
    if (!home.made())
        return 1;
    return found->second(restCount, rest.data());
}
