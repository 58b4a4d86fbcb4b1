#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

// The machine facts a sign-in identifies itself with. Nothing is cached: every call asks the
// system again. Run on the caller's thread.

// Scoped: OpenSSL declares functions named like these.
enum class DigestAlgorithm : std::int32_t {
    MD5 = 0,
    SHA256 = 1,
};

// 64 upper-case hexadecimal digits: the SHA-256 of the system disk's serial, the MD5 of the
// processor signature (lower-case hexadecimal), the installed memory and the number of logical
// processors, joined by "#". Empty only when a digest cannot be made.
std::string compute_hardware_id();

// The processor identifier that WMI reports; empty when anything fails.
std::string processor_id();

// The raw digest of the whole buffer; empty (and an error logged) for an unsupported algorithm.
QByteArray compute_digest(DigestAlgorithm algorithm, const QByteArray &data);
QByteArray compute_digest(DigestAlgorithm algorithm, const std::string &data);
QByteArray compute_digest(DigestAlgorithm algorithm, const char *data, std::int32_t length);

// The serial of the disk behind the drive: from WMI's physical media, else from the storage
// device; empty when both fail (each failure logged at Info). Never throws.
std::string get_disk_serial(wchar_t driveLetter);
// Both throw std::runtime_error with the step that failed.
std::string get_physical_disk_serial(wchar_t driveLetter);
std::string get_volume_serial(wchar_t driveLetter);

// 64 bytes: CPUID leaves 0 to 3, EAX, EBX, ECX, EDX each, little-endian; the initial APIC id in
// leaf 1's EBX is cleared so that the core running the code does not matter.
QByteArray cpu_brand();

// Installed physical memory in bytes.
std::uint64_t total_memory();
