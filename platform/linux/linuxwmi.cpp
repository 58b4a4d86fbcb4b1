#include "../cpu.h"
#include "../emulated/emulatedwmi.h"
#include "../scenario.h"
#include "systemdisks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSysInfo>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

QString readSysText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

void seedComputerSystem(EmulatedWmi &wmi)
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    const QString systemType = architecture == QLatin1String("x86_64")  ? QStringLiteral("x64-based PC")
                               : architecture == QLatin1String("arm64") ? QStringLiteral("ARM64-based PC")
                                                                        : architecture;
    wmi.addInstance(L"ROOT\\CIMV2", L"Win32_ComputerSystem",
                    {{L"Name", QSysInfo::machineHostName().toUpper().toStdWString()},
                     {L"Manufacturer", readSysText(QStringLiteral("/sys/class/dmi/id/sys_vendor")).toStdWString()},
                     {L"Model", readSysText(QStringLiteral("/sys/class/dmi/id/product_name")).toStdWString()},
                     {L"SystemType", systemType.toStdWString()},
                     {L"NumberOfLogicalProcessors", static_cast<std::int32_t>(std::thread::hardware_concurrency())}});
}

// Every interface becomes an adapter; those backed by a device (rather than a virtual one)
// are the physical ones.
void seedNetworkAdapters(EmulatedWmi &wmi)
{
    struct Interface {
        int index;
        QString name;
    };
    const QDir net(QStringLiteral("/sys/class/net"));
    std::vector<Interface> interfaces;
    for (const QString &name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        bool ok = false;
        const int index = readSysText(net.filePath(name) + QStringLiteral("/ifindex")).toInt(&ok);
        if (ok)
            interfaces.push_back({index, name});
    }
    std::sort(interfaces.begin(), interfaces.end(),
              [](const Interface &a, const Interface &b) { return a.index < b.index; });
    for (const auto &iface : interfaces) {
        const QString base = net.filePath(iface.name);
        const bool physical = QFileInfo::exists(base + QStringLiteral("/device"));
        const QString driver = QFileInfo(QFile::symLinkTarget(base + QStringLiteral("/device/driver"))).fileName();
        const std::wstring product = (driver.isEmpty() ? iface.name : driver).toStdWString();
        const QString mac = readSysText(base + QStringLiteral("/address")).toUpper();
        const bool hasMac = !mac.isEmpty() && mac != QLatin1String("00:00:00:00:00:00");
        wmi.addInstance(L"ROOT\\CIMV2", L"Win32_NetworkAdapter",
                        {{L"DeviceID", std::to_wstring(iface.index)},
                         {L"Name", product},
                         {L"ProductName", product},
                         {L"MACAddress", hasMac ? WmiValue(mac.toStdWString()) : WmiValue()},
                         {L"PhysicalAdapter", physical},
                         {L"InterfaceIndex", static_cast<std::int32_t>(iface.index)},
                         {L"NetConnectionID", iface.name.toStdWString()}});
    }
}

// The system drive (C:) lies on the disk that holds the root file system, which is disk 0; the
// other disks follow. A disk whose serial the kernel does not know has none here either.
void seedDisks(EmulatedWmi &wmi)
{
    const auto disks = linux_disks::disks();
    const bool rootIsDisk = linux_disks::systemDisk().has_value();
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (i == 0 && rootIsDisk)
            wmi.addDriveOnDisk(L'C', index);
        std::optional<std::wstring> serial;
        if (disks[i].serial)
            serial = QString::fromStdString(*disks[i].serial).toStdWString();
        wmi.addPhysicalMedia(index, serial);
    }
}

// The processor identifier is the signature (CPUID leaf 1, EAX) behind the feature flags (EDX),
// in hexadecimal.
void seedProcessor(EmulatedWmi &wmi)
{
    const auto leaf1 = get<Cpu>()->cpuid(1, 0);
    const QString id = QStringLiteral("%1%2")
                           .arg(leaf1.edx, 8, 16, QLatin1Char('0'))
                           .arg(leaf1.eax, 8, 16, QLatin1Char('0'))
                           .toUpper();
    wmi.addInstance(L"ROOT\\CIMV2", L"Win32_Processor",
                    {{L"DeviceID", std::wstring(L"CPU0")},
                     {L"Name", QSysInfo::currentCpuArchitecture().toStdWString()},
                     {L"ProcessorId", id.toStdWString()},
                     {L"NumberOfLogicalProcessors", static_cast<std::int32_t>(std::thread::hardware_concurrency())}});
}

// The memory modules are not known here (Win32_PhysicalMemory stays empty); each drm card is
// a video controller with the name the kernel gives it.
void seedVideoControllers(EmulatedWmi &wmi)
{
    const QDir drm(QStringLiteral("/sys/class/drm"));
    for (const QString &card : drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System, QDir::Name)) {
        if (card.contains(QLatin1Char('-')))
            continue;
        QString name = readSysText(drm.filePath(card) + QStringLiteral("/device/product_name"));
        if (name.isEmpty())
            name = QStringLiteral("GPU");
        wmi.addInstance(L"ROOT\\CIMV2", L"Win32_VideoController",
                        {{L"Name", name.toStdWString()}, {L"VideoModeDescription", card.toStdWString()}});
    }
}

// The scenario's adapter's device number, which also names its registry key.
int eeeAdapterDevice(const QJsonObject &adapter)
{
    return adapter.value(QStringLiteral("device")).toInt(7);
}

// A physical adapter that offers Energy Efficient Ethernet (its "*EEE" setting), which no
// adapter of this machine does.
void seedEeeAdapter(EmulatedWmi &wmi, const QJsonObject &adapter)
{
    if (adapter.isEmpty())
        return;
    const std::wstring name = adapter.value(QStringLiteral("name")).toString(QStringLiteral("Ethernet")).toStdWString();
    const int device = eeeAdapterDevice(adapter);
    wmi.addInstance(L"ROOT\\CIMV2", L"Win32_NetworkAdapter",
                    {{L"DeviceID", std::to_wstring(device)},
                     {L"Name", name},
                     {L"ProductName", name},
                     {L"MACAddress", WmiValue(std::wstring(L"02:00:00:00:EE:01"))},
                     {L"PhysicalAdapter", true},
                     {L"InterfaceIndex", static_cast<std::int32_t>(device)},
                     {L"NetConnectionID", name}});
    wmi.addInstance(L"ROOT\\StandardCimv2", L"MSFT_NetAdapterAdvancedPropertySettingData",
                    {{L"Name", name},
                     {L"DisplayName", std::wstring(L"Energy Efficient Ethernet")},
                     {L"RegistryKeyword", std::wstring(L"*EEE")},
                     {L"RegistryValue", std::wstring(L"1")}});
}

HResult hresultOf(const QJsonValue &value)
{
    if (value.isDouble())
        return static_cast<HResult>(static_cast<std::int64_t>(value.toDouble()));
    bool ok = false;
    const QString text = value.toString();
    const qulonglong code = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toULongLong(&ok, 16)
                                                                                      : text.toULongLong(&ok, 10);
    if (!ok)
        throw std::runtime_error("The platform scenario's WMI error is no code: " + text.toStdString());
    return static_cast<HResult>(static_cast<std::uint32_t>(code));
}

} // namespace

std::shared_ptr<Wmi> DefaultBacking<Wmi>::create()
{
    auto wmi = EmulatedWmi::withStandardClasses();
    seedComputerSystem(*wmi);
    seedNetworkAdapters(*wmi);
    seedDisks(*wmi);
    seedProcessor(*wmi);
    seedVideoControllers(*wmi);
    if (const Scenario *scenario = Scenario::current()) {
        seedEeeAdapter(*wmi, scenario->section(QStringLiteral("eeeAdapter")));
        const QJsonObject section = scenario->section(QStringLiteral("wmi"));
        const QString state = section.value(QStringLiteral("state")).toString(QStringLiteral("healthy"));
        if (state == QLatin1String("broken")) {
            wmi->setBroken(section.contains(QStringLiteral("error")) ? hresultOf(section.value(QStringLiteral("error")))
                                                                     : WbemE_InitializationFailure);
            if (section.contains(QStringLiteral("healthyAfterStep")))
                wmi->setHealthyAfterServiceStarts(section.value(QStringLiteral("healthyAfterStep")).toInt());
        } else if (state != QLatin1String("healthy")) {
            throw std::runtime_error("The platform scenario's WMI state is neither healthy nor broken: "
                                     + state.toStdString());
        }
    }
    return wmi;
}

} // namespace platform
