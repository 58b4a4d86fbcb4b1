#pragma once

#include <string>
#include <vector>

// The machine's physical network adapters.
class PhysicalNetworkAdapters {
public:
    struct Adapter {
        std::wstring device_id;
        std::wstring product_name;
        std::wstring mac_address;
    };

    static std::vector<Adapter> list();
};
