#pragma once

#include "../connectiontables.h"
#include "../lasterror.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Socket tables that a test fills: rows per protocol and family in the order the test gives,
// processes with their names, refusals and start times, and a record of every reset. A reset
// that succeeds takes the row out of its table.
class EmulatedConnectionTables final : public ConnectionTables {
public:
    struct Process {
        std::wstring fileName;
        bool denied = false;
        std::uint64_t startTime = 1;
    };

    // A row from address texts ("192.0.2.1", "2001:db8::1"); the family follows the text.
    static Row makeRow(const std::string &local, std::uint16_t localPort, const std::string &remote,
                       std::uint16_t remotePort, std::uint32_t pid, TcpState state = TcpState::Established)
    {
        Row row;
        row.family = local.find(':') == std::string::npos ? Family::IPv4 : Family::IPv6;
        const int af = row.family == Family::IPv4 ? AF_INET : AF_INET6;
        if (::inet_pton(af, local.c_str(), row.localAddress.data()) != 1
            || ::inet_pton(af, remote.c_str(), row.remoteAddress.data()) != 1)
            throw std::invalid_argument("bad address in a test row");
        row.localPort = localPort;
        row.remotePort = remotePort;
        row.state = state;
        row.pid = pid;
        return row;
    }

    std::optional<std::vector<Row>> read(Protocol protocol, Family family) override
    {
        std::lock_guard lock(mutex);
        ++reads;
        if (readFailure) {
            setLastError(*readFailure);
            return std::nullopt;
        }
        return rows[{protocol, family}];
    }

    OwnerName ownerName(std::uint32_t pid) override
    {
        std::lock_guard lock(mutex);
        ++nameQueries;
        OwnerName answer;
        const auto it = processes.find(pid);
        if (it == processes.end()) {
            setLastError(ErrorInvalidParameter);
            return answer;
        }
        if (it->second.denied) {
            setLastError(ErrorAccessDenied);
            answer.status = OwnerName::Status::Denied;
            return answer;
        }
        answer.status = OwnerName::Status::Found;
        answer.fileName = it->second.fileName;
        return answer;
    }

    std::optional<std::uint64_t> startTime(std::uint32_t pid) override
    {
        std::lock_guard lock(mutex);
        const auto it = processes.find(pid);
        if (it == processes.end()) {
            setLastError(ErrorInvalidParameter);
            return std::nullopt;
        }
        return it->second.startTime;
    }

    std::uint32_t deleteTcpEntry(const Row &row) override
    {
        std::lock_guard lock(mutex);
        deletes.push_back(row);
        if (deleteResult != ErrorSuccess) {
            setLastError(deleteResult);
            return deleteResult;
        }
        auto &table = rows[{Protocol::Tcp, row.family}];
        table.erase(std::remove_if(table.begin(), table.end(),
                                   [&row](const Row &r) {
                                       return r.localAddress == row.localAddress && r.localPort == row.localPort
                                              && r.remoteAddress == row.remoteAddress && r.remotePort == row.remotePort;
                                   }),
                    table.end());
        return ErrorSuccess;
    }

    std::recursive_mutex mutex;
    std::map<std::pair<Protocol, Family>, std::vector<Row>> rows;
    std::map<std::uint32_t, Process> processes;
    std::optional<std::uint32_t> readFailure;
    std::uint32_t deleteResult = ErrorSuccess;
    std::vector<Row> deletes;
    int reads = 0;
    int nameQueries = 0;
};

} // namespace platform
