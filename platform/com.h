#pragma once

#include "provider.h"

#include <cstdint>

namespace platform {

constexpr std::int32_t S_Ok = 0;
constexpr std::int32_t S_False = 1;
constexpr std::int32_t RPC_E_ChangedMode = static_cast<std::int32_t>(0x80010106u);

// The component-object runtime. Nothing on this platform needs it initialised, so the
// backing records calls per thread and answers what a test scripts.
class Com {
public:
    virtual ~Com() = default;
    virtual std::int32_t initializeApartmentThreaded() = 0;
};

template <>
struct DefaultBacking<Com> {
    static std::shared_ptr<Com> create();
};

} // namespace platform
