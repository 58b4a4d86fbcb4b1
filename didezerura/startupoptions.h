#pragma once

#include "error.h"
#include "records.h"
#include "rsapublickey.h"

#include <boost/asio/io_context.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace didezerura {

// Base of the records that travel with an engine request to the web service.
class HttpRequestUserData {
public:
    HttpRequestUserData();
    virtual ~HttpRequestUserData();
};

// The ways to prove who signs in. Each holds its text.
struct Password {
    std::string text;
};
struct JwtToken {
    std::string text;
};
struct DiscordAccessToken {
    std::string text;
};
// By index: 0 none, 1 plain password, 2 encrypted password, 3 account token, 4 Discord token.
using Credentials = std::variant<std::monostate, Password, EncryptedPassword, JwtToken, DiscordAccessToken>;

// Start callbacks. They run on the engine's io_context, one at a time; the last argument is
// StartupOptions::user_data. Records lent by pointer live only for the call.
using PublicKeyCallback = void (*)(const std::shared_ptr<RsaPublicKey> &key, void *user_data);
using EncryptedPasswordCallback = void (*)(const EncryptedPassword &password, void *user_data);
using SignInCallback = void (*)(const SignInRecord *record, void *user_data);
using CityCallback = void (*)(const CityRecord *record, void *user_data);
using BridgeServerCallback = void (*)(const BridgeServerRecord *record, void *user_data);
using FinalServerCallback = void (*)(const FinalServerRecord *record, void *user_data);
using ServersDeliveredCallback = void (*)(std::size_t bridge_servers, std::size_t final_servers, void *user_data);
using DatacenterCallback = void (*)(const DatacenterRecord *record, void *user_data);
using DatacentersDeliveredCallback = void (*)(std::size_t datacenters, void *user_data);
using ApplicationCallback = void (*)(const std::shared_ptr<ApplicationRecord> &record, void *user_data);
using SharedRecordCallback = void (*)(const std::shared_ptr<CommunityServerRecord> &record, void *user_data);
using StartCompletedCallback = void (*)(Error error, void *user_data);

// What quorvan_start needs: who signs in, facts about the machine, and where to report.
//
// The callbacks fire in this order: the public key; the encrypted password (only for a plain
// password); the sign-in record; then, when the sign-in was accepted, every city, bridge server
// and final server, the servers-delivered summary, every datacenter, the datacenters summary,
// every application (after all datacenters), every community server, the pinged web services;
// and last, exactly once for every start that quorvan_start accepted, the completion. A refused
// sign-in goes from the sign-in record straight to the completion, which then carries an error.
struct StartupOptions : HttpRequestUserData {
    explicit StartupOptions(boost::asio::io_context &io_context);

    boost::asio::io_context &io_context;
    std::string email; // UTF-8; empty for a token or Discord sign-in
    Credentials credentials;
    std::string hardware_id;
    std::string processor_id;
    std::string language;
    std::string client_version;
    std::string os_version;
    std::string antivirus;
    std::string firewall;
    std::int32_t virtual_machine = 0;
    bool is_mobile_isp = false;
    std::function<void(const PingedWebServices &)> on_webservices_pinged;
    PublicKeyCallback on_public_key_received = nullptr;
    EncryptedPasswordCallback on_encrypted_password_generated = nullptr;
    SignInCallback on_initial_data = nullptr;
    CityCallback on_city = nullptr;
    BridgeServerCallback on_bridge_server = nullptr;
    FinalServerCallback on_final_server = nullptr;
    ServersDeliveredCallback on_servers_delivered = nullptr;
    DatacenterCallback on_datacenter = nullptr;
    DatacentersDeliveredCallback on_datacenters_delivered = nullptr;
    ApplicationCallback on_application = nullptr;
    SharedRecordCallback on_shared_record = nullptr;
    StartCompletedCallback on_start_completed = nullptr;
    std::set<int> restricted_bridges;      // when not empty, only these bridges are delivered
    std::optional<int> server_branch_mode; // 0 use only server_branches, 1 add them
    std::set<std::string> server_branches;
    void *user_data = nullptr;
    std::string label; // free text passed to the web service with the sign-in
};

} // namespace didezerura
