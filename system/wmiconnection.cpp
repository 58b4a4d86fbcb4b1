#include "wmiconnection.h"

#include "comforthread.h"

#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

std::string hexResult(platform::HResult result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(static_cast<std::uint32_t>(result)));
    return text;
}

std::string decimalResult(platform::HResult result)
{
    return std::to_string(result);
}

std::wstring widened(const std::string &ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

std::wstring cellText(const platform::WmiValue &value)
{
    if (const auto *i = std::get_if<std::int32_t>(&value))
        return std::to_wstring(*i);
    if (const auto *s = std::get_if<std::wstring>(&value))
        return *s;
    if (const auto *b = std::get_if<bool>(&value))
        return *b ? L"1" : L"0";
    return {};
}

// Reads the objects until one holds the property as T.
template <class T>
std::optional<T> firstOfType(platform::WmiEnumerator &objects, const std::wstring &property)
{
    std::shared_ptr<platform::WmiObject> object;
    while (objects.next(platform::WbemInfinite, object) == platform::WbemS_NoError && object) {
        platform::WmiValue value;
        if (object->get(property, value) == platform::WbemS_NoError) {
            if (const auto *v = std::get_if<T>(&value))
                return *v;
        }
    }
    return std::nullopt;
}

} // namespace

WmiConnection::WmiConnection(const std::wstring &nameSpace)
{
    initComForThread();
    const auto wmi = platform::get<platform::Wmi>();
    platform::HResult result = wmi->createLocator(locator);
    if (result < 0 || !locator)
        throw std::runtime_error("Cannot create IWbemLocator object, COM-error " + hexResult(result));
    result = locator->connectServer(nameSpace, services);
    if (result < 0 || !services)
        throw std::runtime_error("IWbemLocator::ConnectServer() returned error " + hexResult(result));
    result = services->setProxyBlanket();
    if (result < 0)
        throw std::runtime_error("Failed to set proxy blanket, COM-error " + hexResult(result));
}

WmiConnection::~WmiConnection()
{
    services.reset();
    locator.reset();
}

std::unique_ptr<platform::WmiEnumerator> WmiConnection::exec_query(const std::wstring &query)
{
    std::unique_ptr<platform::WmiEnumerator> objects;
    const platform::HResult result = services->execQuery(
        L"WQL", query, platform::WbemFlagForwardOnly | platform::WbemFlagReturnImmediately, objects);
    if (result < 0 || !objects)
        throw std::runtime_error("IWbemServices::ExecQuery() returned error " + decimalResult(result));
    return objects;
}

std::vector<WmiConnection::Row> WmiConnection::select(const std::vector<std::wstring> &properties,
                                                      const std::wstring &classExpression)
{
    std::wstring query = L"SELECT ";
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (i)
            query += L",";
        query += properties[i];
    }
    query += L" FROM " + classExpression;

    const auto objects = exec_query(query);
    std::vector<Row> rows;
    std::shared_ptr<platform::WmiObject> object;
    while (objects->next(platform::WbemInfinite, object) == platform::WbemS_NoError && object) {
        Row row;
        row.reserve(properties.size());
        for (const auto &property : properties) {
            platform::WmiValue value;
            row.push_back(object->get(property, value) == platform::WbemS_NoError ? cellText(value) : std::wstring());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::wstring WmiConnection::query_string(const std::wstring &query, const std::wstring &property)
{
    const auto objects = exec_query(query);
    return firstOfType<std::wstring>(*objects, property).value_or(std::wstring());
}

std::wstring WmiConnection::query_string(const std::string &query, const std::wstring &property)
{
    return query_string(widened(query), property);
}

std::uint32_t WmiConnection::query_int(const std::wstring &query, const std::wstring &property)
{
    const auto objects = exec_query(query);
    return static_cast<std::uint32_t>(firstOfType<std::int32_t>(*objects, property).value_or(0));
}

std::uint32_t WmiConnection::query_int(const std::string &query, const std::wstring &property)
{
    return query_int(widened(query), property);
}

std::map<std::wstring, std::wstring> WmiConnection::class_properties(const std::wstring &className)
{
    std::shared_ptr<platform::WmiObject> definition;
    platform::HResult result = services->getObject(className, definition);
    if (result < 0 || !definition)
        throw std::runtime_error("IWbemServices::GetObject() failed with error " + decimalResult(result));
    std::vector<std::wstring> names;
    result = definition->getNames(platform::WbemFlagNonsystemOnly, names);
    if (result < 0)
        throw std::runtime_error("IWbemClassObject::GetNames() failed with error " + decimalResult(result));
    definition.reset();

    std::set<std::wstring> ordered;
    for (auto &name : names) {
        if (!name.empty())
            ordered.insert(std::move(name));
    }
    std::map<std::wstring, std::wstring> values;
    for (const auto &name : ordered) {
        std::wstring value = query_string(L"SELECT " + name + L" FROM " + className, name);
        if (!value.empty())
            values.emplace(name, std::move(value));
    }
    return values;
}
