/*
 * Translates both ways by searching one small table, so the two directions cannot disagree.
 */
#include "continentcodes.h"

#include <array>
#include <utility>

namespace {
// Each value is a single bit. A combined value such as 3 equals no entry, so it has no code.
constexpr std::array<std::pair<const char *, didezerura::QUORVAN_CONTINENT>, 6> continents{{
    {"NA", 1},
    {"SA", 2},
    {"EU", 4},
    {"AS", 8},
    {"AF", 16},
    {"OC", 32},
}};
} // namespace

didezerura::QUORVAN_CONTINENT continentFromCode(const std::string &code)
{
    for (const auto &[text, value] : continents) {
        if (code == text)
            return value;
    }
    return 0;
}

std::string continentToCode(didezerura::QUORVAN_CONTINENT value)
{
    for (const auto &[text, continent] : continents) {
        if (value == continent)
            return text;
    }
    return {};
}
