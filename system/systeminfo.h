#pragma once

#include <QString>

#include <cstdint>
#include <string>

// Questions about the machine that several parts of the client ask. The WMI-based ones throw
// the connection's std::runtime_error when WMI fails.
namespace SystemInfo {

// Display name of the first registered antivirus (firewall) product, UTF-8; empty when none.
std::string antivirus_name();
std::string firewall_name();

// 0 when nothing points to a virtual machine; 2 a hypervisor signature ("Microsoft Hv",
// "VMwareVMware", "XenVMMXenVMM"); 3 a VirtualBox model; 4 a Microsoft virtual machine or VMware.
std::int32_t is_virtual_machine();

// "major.minor.build.revision" of the file's version resource; empty on any failure.
std::string file_version(const std::wstring &path);
// The "ProductName" of the file's first translation; empty on any failure.
QString product_name(const std::wstring &path);

// The first character of the system folder's path; 0 on failure.
wchar_t system_drive_letter();
// The client is a 64-bit program.
bool is_64bit_os();
// Whether the hot fix ("KB" and digits) is installed. Any other identifier throws
// std::invalid_argument, as it cannot name a hot fix.
bool is_hotfix_installed(const std::string &hotfixId);
bool is_windows7();
// Asks the system to restart the machine; true when the restart was started.
bool reboot();

} // namespace SystemInfo
