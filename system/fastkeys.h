#pragma once

#include "platform/filterkeys.h"

// Keyboard filter keys with a short repeat delay. The user's own keys are saved at the first
// enable and come back on disable and on destruction.
class FastKeys {
public:
    FastKeys() = default;
    virtual ~FastKeys();
    FastKeys(const FastKeys &) = delete;
    FastKeys &operator=(const FastKeys &) = delete;

    bool enable();
    bool disable();

private:
    platform::FilterKeys saved;
    bool is_saved = false;
    bool is_custom = false;
};
