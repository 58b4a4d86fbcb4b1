#pragma once

#include "core/languagetable.h"

class DiskStorage;

// The entry of the user's choice, the setting "language"; the default entry when the choice is
// empty or not in the table.
const LanguageEntry &currentLanguage(const DiskStorage &storage);
// The same through the application's store; the default entry while there is none.
const LanguageEntry &currentLanguage();
