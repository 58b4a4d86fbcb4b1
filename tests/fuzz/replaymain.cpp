// Feeds every file of the corpus folders (or single files) named on the command line to the
// fuzz target's entry point, as libFuzzer would with -runs=0: a seed or a reproducer that
// crashes, trips a check or hangs fails the test. The normal build holds every target in one
// program, whose first argument names the target.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef QUORVAN_FUZZ_REPLAY_TABLE
#include "replaytable.h"

#include <cstring>
#else
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);
#endif

int main(int argc, char **argv)
{
#ifdef QUORVAN_FUZZ_REPLAY_TABLE
    const FuzzReplayEntry *entry = fuzzReplayTable;
    while (entry->name && (argc < 2 || std::strcmp(entry->name, argv[1]) != 0))
        ++entry;
    if (!entry->name) {
        std::fprintf(stderr, "Usage: %s TARGET CORPUS...\nTargets:", argc > 0 ? argv[0] : "fuzz_replay");
        for (const FuzzReplayEntry *known = fuzzReplayTable; known->name; ++known)
            std::fprintf(stderr, " %s", known->name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The target sees the program and the corpus, as if it were a program of its own.
    argv[1] = argv[0];
    ++argv;
    --argc;
    const auto testOneInput = entry->testOneInput;
    if (entry->initialize)
        entry->initialize(&argc, &argv);
#else
    const auto testOneInput = &LLVMFuzzerTestOneInput;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
#endif

    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            for (const auto &entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (std::filesystem::is_regular_file(path, error)) {
            inputs.push_back(path);
        } else {
            std::fprintf(stderr, "No corpus at %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "No inputs to replay\n");
        return 2;
    }
    for (const auto &input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::fprintf(stderr, "Running %s (%zu bytes)\n", input.c_str(), bytes.size());
        testOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "Replayed %zu inputs\n", inputs.size());
    return 0;
}
