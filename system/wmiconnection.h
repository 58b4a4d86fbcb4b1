#pragma once

#include "platform/wmi.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One connection to a namespace of Windows Management Instrumentation, made and used on one
// thread for the length of one function. Connection and query failures throw
// std::runtime_error with the result code in the text; finding nothing is no failure.
class WmiConnection {
public:
    using Row = std::vector<std::wstring>;

    explicit WmiConnection(const std::wstring &nameSpace);
    ~WmiConnection();
    WmiConnection(const WmiConnection &) = delete;
    WmiConnection &operator=(const WmiConnection &) = delete;

    std::unique_ptr<platform::WmiEnumerator> exec_query(const std::wstring &query);

    // "SELECT " + the properties joined by "," + " FROM " + classExpression (a class name,
    // optionally followed by a WHERE clause). One cell per property, in the order asked:
    // integers in decimal, booleans "1" or "0", strings as they are, anything else empty.
    std::vector<Row> select(const std::vector<std::wstring> &properties, const std::wstring &classExpression);

    // The property of the first object that holds it as a string (or as a 32-bit integer);
    // empty (0) when none does.
    std::wstring query_string(const std::wstring &query, const std::wstring &property);
    std::wstring query_string(const std::string &query, const std::wstring &property);
    std::uint32_t query_int(const std::wstring &query, const std::wstring &property);
    std::uint32_t query_int(const std::string &query, const std::wstring &property);

    // Every non-system property of the class with a non-empty string value.
    std::map<std::wstring, std::wstring> class_properties(const std::wstring &className);

    // For what the operations above do not cover, such as calling a method.
    platform::WmiServices &services_interface() { return *services; }

private:
    std::shared_ptr<platform::WmiLocator> locator;
    std::shared_ptr<platform::WmiServices> services;
};
