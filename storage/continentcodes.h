#pragma once

#include "didezerura/types.h"

#include <string>

// Continents are stored and shown as two-letter codes: "NA" 1, "SA" 2, "EU" 4, "AS" 8,
// "AF" 16, "OC" 32.

// The continent of an exact, case-sensitive code; 0 for anything else.
didezerura::QUORVAN_CONTINENT continentFromCode(const std::string &code);
// The code of exactly one continent; the empty text for none or several.
std::string continentToCode(didezerura::QUORVAN_CONTINENT value);
