#pragma once

#include "provider.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// COM result codes of the management service, as the client prints and compares them.
using HResult = std::int32_t;

constexpr HResult WbemS_NoError = 0;
constexpr HResult WbemS_False = 1;
constexpr HResult WbemE_Failed = static_cast<HResult>(0x80041001u);
constexpr HResult WbemE_NotFound = static_cast<HResult>(0x80041002u);
constexpr HResult WbemE_AccessDenied = static_cast<HResult>(0x80041003u);
constexpr HResult WbemE_InvalidNamespace = static_cast<HResult>(0x8004100Eu);
constexpr HResult WbemE_InvalidClass = static_cast<HResult>(0x80041010u);
constexpr HResult WbemE_InitializationFailure = static_cast<HResult>(0x80041014u);
constexpr HResult WbemE_InvalidQuery = static_cast<HResult>(0x80041017u);
constexpr HResult WbemE_InvalidMethod = static_cast<HResult>(0x8004102Eu);
constexpr HResult WbemE_InvalidQueryType = static_cast<HResult>(0x80041018u);
constexpr HResult E_OutOfMemory = static_cast<HResult>(0x8007000Eu);
constexpr HResult RegdbE_ClassNotReg = static_cast<HResult>(0x80040154u);

constexpr std::int32_t WbemFlagForwardOnly = 0x20;
constexpr std::int32_t WbemFlagReturnImmediately = 0x10;
constexpr std::int32_t WbemFlagNonsystemOnly = 0x40;
constexpr std::uint32_t WbemInfinite = 0xFFFFFFFFu;

// A property value with the variant types the service hands out: null, a 32-bit integer
// (VT_I4), a string (VT_BSTR), a boolean (VT_BOOL), a double (VT_R8) and an array of strings.
using WmiValue = std::variant<std::monostate, std::int32_t, std::wstring, bool, double, std::vector<std::wstring>>;

// One class definition or instance. Property and system property names are case-insensitive.
class WmiObject {
public:
    virtual ~WmiObject() = default;
    // WbemE_NotFound when the object has no such property.
    virtual HResult get(const std::wstring &name, WmiValue &value) const = 0;
    // The property names; with WbemFlagNonsystemOnly the "__" system properties are left out.
    virtual HResult getNames(std::int32_t flags, std::vector<std::wstring> &names) const = 0;
    // Whether a class definition has the method (its parameter signatures are not asked for):
    // WbemE_NotFound when it has none of that name.
    virtual HResult getMethod(const std::wstring &name) const
    {
        (void)name;
        return WbemE_NotFound;
    }
};

// The forward-only result of a query.
class WmiEnumerator {
public:
    virtual ~WmiEnumerator() = default;
    // WbemS_NoError with the next object, WbemS_False and no object at the end.
    virtual HResult next(std::uint32_t timeout, std::shared_ptr<WmiObject> &object) = 0;
};

// A connected namespace.
class WmiServices {
public:
    virtual ~WmiServices() = default;
    virtual HResult setProxyBlanket() = 0;
    virtual HResult execQuery(const std::wstring &language, const std::wstring &query, std::int32_t flags,
                              std::unique_ptr<WmiEnumerator> &result) = 0;
    // The class definition of the given name.
    virtual HResult getObject(const std::wstring &path, std::shared_ptr<WmiObject> &object) = 0;
    // Runs a method without arguments on the object of the path (such as
    // Win32_NetworkAdapter.DeviceID="7", with \ and " escaped by a backslash inside the
    // quotes): WbemE_NotFound when there is no such object, WbemE_InvalidMethod when its class
    // has no such method. The method's own ReturnValue goes to `returnValue` when given.
    virtual HResult execMethod(const std::wstring &objectPath, const std::wstring &method,
                               std::int32_t *returnValue = nullptr)
    {
        (void)objectPath;
        (void)method;
        (void)returnValue;
        return WbemE_Failed;
    }
};

class WmiLocator {
public:
    virtual ~WmiLocator() = default;
    // Connects with the current user's credentials.
    virtual HResult connectServer(const std::wstring &nameSpace, std::shared_ptr<WmiServices> &services) = 0;
};

// Windows Management Instrumentation. Nothing here answers it natively; the backing is an
// in-process service whose classes are filled from what this machine tells about itself.
class Wmi {
public:
    virtual ~Wmi() = default;
    virtual HResult createLocator(std::shared_ptr<WmiLocator> &locator) = 0;
};

template <>
struct DefaultBacking<Wmi> {
    static std::shared_ptr<Wmi> create();
};

} // namespace platform
