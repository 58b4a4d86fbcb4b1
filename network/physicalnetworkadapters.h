#pragma once

#include <string>
#include <vector>

// The machine's physical network adapters, as WMI lists them.
class PhysicalNetworkAdapters {
public:
    struct Adapter {
        std::wstring device_id;
        std::wstring product_name;
        std::wstring mac_address; // empty when WMI has none
    };

    // In WMI's order; throws std::runtime_error when WMI fails.
    static std::vector<Adapter> list();
    // Runs Disable (true) or Enable (false) on the adapter and waits for it; throws
    // std::runtime_error "Cannot get an object: ", "Cannot get a method: " or "Cannot execute
    // method: " with the result code ("0x" and eight upper-case hexadecimal digits), or when
    // the method itself reports a non-zero ReturnValue.
    static void setDisabled(const std::wstring &deviceId, bool disabled);
};
