#pragma once

// The fuzz targets of the normal build's replay program, by name; the table ends with a null name.

#include <cstddef>
#include <cstdint>

struct FuzzReplayEntry {
    const char *name;
    int (*testOneInput)(const std::uint8_t *data, std::size_t size);
    int (*initialize)(int *argc, char ***argv); // null when the target has none
};

extern const FuzzReplayEntry fuzzReplayTable[];
