#pragma once

#include "../wmi.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class WmiOperation {
    CreateLocator,
    ConnectServer,
    SetProxyBlanket,
    ExecQuery,
    GetObject,
    GetNames,
    ExecMethod,
    GetMethod,
};

// An in-process management service: namespaces with classes, their property names and their
// instances, answering a small WQL subset:
//     SELECT a,b | * FROM Class [WHERE Prop = 'text' | "text" | number | TRUE | FALSE]
// Names and string comparisons are case-insensitive, as in WQL. Tests choose failures per
// operation, break the whole service and let it come back after a number of service starts.
class EmulatedWmi final : public Wmi, public std::enable_shared_from_this<EmulatedWmi> {
public:
    using Properties = std::vector<std::pair<std::wstring, WmiValue>>;

    // The namespaces and classes the client reads, with no instances but the system drive's
    // root directory (drive C:) and the computer itself.
    static std::shared_ptr<EmulatedWmi> withStandardClasses();

    HResult createLocator(std::shared_ptr<WmiLocator> &locator) override;

    void addNamespace(const std::wstring &nameSpace);
    void addClass(const std::wstring &nameSpace, const std::wstring &className, std::vector<std::wstring> properties);
    // Properties missing from the instance are null; unknown ones extend the class.
    void addInstance(const std::wstring &nameSpace, const std::wstring &className, const Properties &properties);
    void clearInstances(const std::wstring &nameSpace, const std::wstring &className);
    // Replaces the root directory rows with one for the given drive letter.
    void setSystemDrive(wchar_t letter);
    // The rows that lead from a drive letter to its disk: the drive on partition 0 of the disk
    // with that index, and the partition's disk index.
    void addDriveOnDisk(wchar_t letter, std::int32_t diskIndex);
    // The physical medium of the disk with that index; without a serial its SerialNumber is null.
    void addPhysicalMedia(std::int32_t diskIndex, const std::optional<std::wstring> &serial);

    // A failing operation keeps failing with the code until cleared.
    void failOperation(WmiOperation operation, HResult code);
    void clearFailures();

    // A broken service refuses every connection with the code.
    void setBroken(HResult code = WbemE_InitializationFailure);
    void setHealthy();
    // A broken service answers again once its service has been started this many times more.
    void setHealthyAfterServiceStarts(int starts);
    // The service was started (the repair's "net start winmgmt").
    void serviceStarted();
    int serviceStarts() const;
    bool isBroken() const;

    // Methods run on objects, as "<object path>::<method>", in order. Only the network
    // adapters' Disable and Enable exist, and they change nothing but this record.
    std::vector<std::wstring> methodCalls() const;
    // The ReturnValue that the methods report from now on (0 unless set).
    void setMethodReturnValue(std::int32_t value);

    // Every query text run, in order.
    std::vector<std::wstring> queries() const;
    // Locators and connected namespaces not yet released.
    int liveObjects() const;

    struct Class {
        std::wstring name;
        std::vector<std::wstring> properties;
        std::vector<std::map<std::wstring, WmiValue>> instances; // keyed by lower-case name
    };
    struct Namespace {
        std::wstring name;
        std::map<std::wstring, Class> classes; // keyed by lower-case name
    };

private:
    friend class EmulatedWmiLocator;
    friend class EmulatedWmiServices;

    std::optional<HResult> failure(WmiOperation operation) const;
    HResult connect(const std::wstring &nameSpace);
    HResult query(const std::wstring &nameSpace, const std::wstring &language, const std::wstring &text,
                  std::unique_ptr<WmiEnumerator> &result);
    HResult execMethod(const std::wstring &nameSpace, const std::wstring &objectPath, const std::wstring &method,
                       std::int32_t *returnValue);
    HResult classObject(const std::wstring &nameSpace, const std::wstring &className,
                        std::shared_ptr<WmiObject> &object);
    Class *findClass(const std::wstring &nameSpace, const std::wstring &className);

    mutable std::mutex mutex_;
    std::map<std::wstring, Namespace> namespaces_; // keyed by lower-case name
    std::map<WmiOperation, HResult> failures_;
    std::optional<HResult> broken_;
    int startsUntilHealthy_ = -1;
    int serviceStarts_ = 0;
    std::vector<std::wstring> queries_;
    std::vector<std::wstring> methodCalls_;
    std::int32_t methodReturnValue_ = 0;
    std::shared_ptr<int> liveToken_ = std::make_shared<int>(0);
};

} // namespace platform
