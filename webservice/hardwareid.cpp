#include "hardwareid.h"

#include "capture/narrowstring.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "platform/cpu.h"
#include "platform/memory.h"
#include "platform/storagedevices.h"
#include "system/systeminfo.h"
#include "system/wmiconnection.h"

#include <openssl/evp.h>

#include <boost/format.hpp>

#include <stdexcept>
#include <thread>

namespace {

const std::wstring cimv2 = L"ROOT\\CIMV2";

// The part of a WMI object path after its first "="; empty when it has none.
std::wstring afterFirstEquals(const std::wstring &text)
{
    const auto equals = text.find(L'=');
    return equals == std::wstring::npos ? std::wstring() : text.substr(equals + 1);
}

bool endsWith(const std::wstring &text, const std::wstring &suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void appendLittleEndian(QByteArray &bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray compute_digest(DigestAlgorithm algorithm, const char *data, std::int32_t length)
{
    const EVP_MD *md = nullptr;
    switch (algorithm) {
    case DigestAlgorithm::MD5: md = EVP_md5(); break;
    case DigestAlgorithm::SHA256: md = EVP_sha256(); break;
    }
    if (!md) {
        log_error("Unsupported algorithm");
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (length < 0 || EVP_Digest(data ? data : "", static_cast<std::size_t>(length), digest, &size, md, nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(size));
}

QByteArray compute_digest(DigestAlgorithm algorithm, const QByteArray &data)
{
    return compute_digest(algorithm, data.constData(), static_cast<std::int32_t>(data.size()));
}

QByteArray compute_digest(DigestAlgorithm algorithm, const std::string &data)
{
    return compute_digest(algorithm, data.data(), static_cast<std::int32_t>(data.size()));
}

QByteArray cpu_brand()
{
    const auto cpu = platform::get<platform::Cpu>();
    QByteArray signature;
    signature.reserve(64);
    for (std::uint32_t leaf = 0; leaf < 4; ++leaf) {
        auto registers = cpu->cpuid(leaf, 0);
        if (leaf == 1)
            registers.ebx &= 0x00FFFFFFu;
        for (std::uint32_t value : {registers.eax, registers.ebx, registers.ecx, registers.edx})
            appendLittleEndian(signature, value);
    }
    return signature;
}

std::uint64_t total_memory()
{
    return platform::get<platform::Memory>()->totalPhysical();
}

std::string get_physical_disk_serial(wchar_t driveLetter)
{
    WmiConnection wmi(cimv2);

    // The drive's root directory as an object path quotes it: "C:\\".
    const std::wstring needle = std::wstring(L"\"") + driveLetter + L":\\\\\"";
    std::wstring logicalDisk;
    bool found = false;
    for (const auto &row : wmi.select({L"GroupComponent", L"PartComponent"}, L"Win32_LogicalDiskRootDirectory")) {
        if (row.size() == 2 && endsWith(row[1], needle)) {
            logicalDisk = afterFirstEquals(row[0]);
            found = true;
            break;
        }
    }
    if (!found)
        throw std::runtime_error("Logical Disk ID not found");

    std::wstring partition;
    for (const auto &row : wmi.select({L"Antecedent", L"Dependent"}, L"Win32_LogicalDiskToPartition")) {
        if (row.size() == 2 && afterFirstEquals(row[1]) == logicalDisk) {
            partition = afterFirstEquals(row[0]);
            break;
        }
    }
    if (partition.empty())
        throw std::runtime_error("Disk Partition ID not found");

    const std::uint32_t diskIndex =
        wmi.query_int(L"SELECT DiskIndex FROM Win32_DiskPartition WHERE DeviceID=" + partition, L"DiskIndex");
    const std::wstring tag = L"\\\\\\\\.\\\\PHYSICALDRIVE" + std::to_wstring(diskIndex);
    const std::wstring serial =
        wmi.query_string(L"SELECT SerialNumber FROM Win32_PhysicalMedia WHERE Tag=\"" + tag + L"\"", L"SerialNumber");
    return narrow_string(serial);
}

std::string get_volume_serial(wchar_t driveLetter)
{
    platform::StorageDeviceDescriptor descriptor;
    switch (platform::get<platform::StorageDevices>()->queryDevice(driveLetter, descriptor)) {
    case platform::StorageQueryResult::Ok: break;
    case platform::StorageQueryResult::VolumeNotFound: throw std::runtime_error("Volume not found");
    case platform::StorageQueryResult::SizeQueryFailed: throw std::runtime_error("Query storage property size failed");
    case platform::StorageQueryResult::ValueQueryFailed:
        throw std::runtime_error("Query storage property value failed");
    }
    if (!descriptor.serialNumber)
        throw std::runtime_error("Volume serial number not found");
    // The descriptor holds a zero-terminated text.
    const std::string &serial = *descriptor.serialNumber;
    return serial.substr(0, serial.find('\0'));
}

std::string get_disk_serial(wchar_t driveLetter)
{
    try {
        return get_physical_disk_serial(driveLetter);
    } catch (const std::runtime_error &e) {
        log_info_fmt(boost::format("Failed getting disk serial via WMI (%1%), using fallback method") % e.what());
    }
    try {
        return get_volume_serial(driveLetter);
    } catch (const std::exception &e) {
        log_info_fmt(boost::format("Failed getting disk serial via DeviceIoControl (%1%)") % e.what());
    }
    return {};
}

std::string processor_id()
{
    try {
        WmiConnection wmi(cimv2);
        return narrow_string(wmi.query_string(
            QUORVAN_PROTECTED_LITERAL(0x5a17c3e9b04d2f61ull, "SELECT * FROM Win32_Processor "), L"ProcessorId"));
    } catch (const std::exception &) {
        return {};
    }
}

std::string compute_hardware_id()
{
    const wchar_t letter = SystemInfo::system_drive_letter();
    const std::string diskSerial = get_disk_serial(letter);
    const std::uint64_t memory = total_memory();
    const unsigned processors = std::thread::hardware_concurrency();

    const QByteArray signatureDigest = compute_digest(DigestAlgorithm::MD5, cpu_brand());
    if (signatureDigest.isEmpty())
        return {};
    const std::string source = diskSerial + "#" + signatureDigest.toHex().toStdString() + "#" + std::to_string(memory)
                               + "#" + std::to_string(processors);
    const QByteArray identity = compute_digest(DigestAlgorithm::SHA256, source);
    if (identity.isEmpty())
        return {};
    return identity.toHex().toUpper().toStdString();
}
