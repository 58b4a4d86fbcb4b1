#pragma once

#include "didezerura/didezerura.h"

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// Records what the engine's start callbacks deliver, from whichever thread they fire on: the
// order of events ("public_key", "sign_in", "city:1", "bridge:101", ..., "completed") and owned
// copies of the records.
class EngineStartRecorder {
public:
    struct SignIn {
        std::string authenticationError, accountJson, ispContractName, ispContractImageUrl, sessionId, email, region,
            countryName, countryCode, city, asn, isp, ipAddress;
        std::int32_t userId = 0;
        std::optional<didezerura::PingRule> pingRule;
    };
    struct City {
        std::int32_t id;
        std::string name, countryCode;
        std::uint8_t continent;
    };
    struct Bridge {
        didezerura::BridgeServerRecord fields; // name points nowhere; use `name`
        std::string name;
    };
    struct Final {
        didezerura::FinalServerRecord fields;
        std::string name;
    };
    struct Datacenter {
        didezerura::DatacenterRecord fields;
        std::string name;
    };

    // Points every callback of `options` at this recorder.
    void install(didezerura::StartupOptions &options);

    std::vector<std::string> events() const;
    bool completed() const;
    int completions() const;
    didezerura::Error error() const;
    std::set<std::thread::id> threads() const;

    std::optional<SignIn> signIn() const;
    std::vector<City> cities() const;
    std::vector<Bridge> bridges() const;
    std::vector<Final> finals() const;
    std::vector<Datacenter> datacenters() const;
    std::vector<std::shared_ptr<didezerura::ApplicationRecord>> applications() const;
    std::vector<std::shared_ptr<didezerura::CommunityServerRecord>> communityServers() const;
    std::shared_ptr<didezerura::RsaPublicKey> publicKey() const;
    std::string encryptedPassword() const;
    std::optional<didezerura::PingedWebServices> webServices() const;

private:
    void note(const std::string &event);
    static EngineStartRecorder &self(void *userData) { return *static_cast<EngineStartRecorder *>(userData); }

    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::set<std::thread::id> threads_;
    int completions_ = 0;
    didezerura::Error error_;
    std::optional<SignIn> signIn_;
    std::vector<City> cities_;
    std::vector<Bridge> bridges_;
    std::vector<Final> finals_;
    std::vector<Datacenter> datacenters_;
    std::vector<std::shared_ptr<didezerura::ApplicationRecord>> applications_;
    std::vector<std::shared_ptr<didezerura::CommunityServerRecord>> communityServers_;
    std::shared_ptr<didezerura::RsaPublicKey> publicKey_;
    std::string encryptedPassword_;
    std::optional<didezerura::PingedWebServices> webServices_;
};
