#pragma once

#include "provider.h"

#include <QUuid>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace platform {

enum class PowerCall {
    GetActiveScheme,
    Enumerate,
    ReadFriendlyName,
    DuplicateScheme,
    WriteFriendlyName,
    SetActiveScheme,
};

constexpr std::uint32_t ErrorNoMoreItems = 259;

// The power schemes of the machine, as the power-management calls see them. Every call
// answers a system error code, 0 on success.
class PowerSchemes {
public:
    virtual ~PowerSchemes() = default;
    virtual std::uint32_t getActiveScheme(QUuid &scheme) = 0;
    // ErrorNoMoreItems past the last scheme.
    virtual std::uint32_t enumerate(std::uint32_t index, QUuid &scheme) = 0;
    // UTF-16, with a buffer of *size bytes; *size becomes the name's size in bytes with its terminator.
    // RegErrorMoreData (234) when the buffer is too small.
    virtual std::uint32_t readFriendlyName(const QUuid &scheme, char16_t *buffer, std::uint32_t *size) = 0;
    virtual std::uint32_t duplicateScheme(const QUuid &source, QUuid &copy) = 0;
    // size in bytes, terminator included.
    virtual std::uint32_t writeFriendlyName(const QUuid &scheme, const char16_t *name, std::uint32_t size) = 0;
    virtual std::uint32_t setActiveScheme(const QUuid &scheme) = 0;
};

// There is no power management to ask here: the schemes Balanced (active), High performance
// and Ultimate Performance live in the registry (under SYSTEM\CurrentControlSet\Control\Power,
// User\PowerSchemes, as Windows keeps them), where they survive a restart. A test makes a call fail
// with a code until it clears it.
class EmulatedPowerSchemes final : public PowerSchemes {
public:
    static const QUuid balanced;
    static const QUuid highPerformance;
    static const QUuid ultimatePerformance;

    std::uint32_t getActiveScheme(QUuid &scheme) override;
    std::uint32_t enumerate(std::uint32_t index, QUuid &scheme) override;
    std::uint32_t readFriendlyName(const QUuid &scheme, char16_t *buffer, std::uint32_t *size) override;
    std::uint32_t duplicateScheme(const QUuid &source, QUuid &copy) override;
    std::uint32_t writeFriendlyName(const QUuid &scheme, const char16_t *name, std::uint32_t size) override;
    std::uint32_t setActiveScheme(const QUuid &scheme) override;

    void fail(PowerCall call, std::uint32_t code);
    void clearFailures();
    int calls(PowerCall call) const;

private:
    std::uint32_t enter(PowerCall call);
    void seed();
    std::vector<QUuid> schemes() const;

    mutable std::mutex mutex_;
    std::map<PowerCall, std::uint32_t> failures_;
    std::map<PowerCall, int> calls_;
};

template <>
struct DefaultBacking<PowerSchemes> {
    static std::shared_ptr<PowerSchemes> create() { return std::make_shared<EmulatedPowerSchemes>(); }
};

} // namespace platform
