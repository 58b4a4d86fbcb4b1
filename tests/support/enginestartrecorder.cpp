#include "enginestartrecorder.h"

namespace {
std::string text(const didezerura::Utf8Text &t)
{
    return std::string(t.view());
}
} // namespace

void EngineStartRecorder::note(const std::string &event)
{
    events_.push_back(event);
    threads_.insert(std::this_thread::get_id());
}

void EngineStartRecorder::install(didezerura::StartupOptions &options)
{
    using namespace didezerura;
    options.user_data = this;
    options.on_public_key_received = [](const std::shared_ptr<RsaPublicKey> &key, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.publicKey_ = key;
        r.note("public_key");
    };
    options.on_encrypted_password_generated = [](const EncryptedPassword &password, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.encryptedPassword_ = password.text;
        r.note("encrypted_password");
    };
    options.on_initial_data = [](const SignInRecord *record, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        SignIn s;
        s.authenticationError = text(record->authentication_error);
        s.accountJson = text(record->account_json);
        s.ispContractName = text(record->isp_contract_name);
        s.ispContractImageUrl = text(record->isp_contract_image_url);
        s.userId = record->user_id;
        s.sessionId = text(record->session_id);
        s.email = text(record->email);
        s.region = text(record->region);
        s.countryName = text(record->country_name);
        s.countryCode = text(record->country_code);
        s.city = text(record->city);
        s.asn = text(record->asn);
        s.isp = text(record->isp);
        s.ipAddress = text(record->ip_address);
        if (record->ping_rule)
            s.pingRule = *record->ping_rule;
        r.signIn_ = s;
        r.note("sign_in");
    };
    options.on_city = [](const CityRecord *record, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.cities_.push_back({record->id, text(record->name), text(record->country_code), record->continent});
        r.note("city:" + std::to_string(record->id));
    };
    options.on_bridge_server = [](const BridgeServerRecord *record, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        Bridge bridge{*record, text(record->name)};
        bridge.fields.name = {};
        r.bridges_.push_back(std::move(bridge));
        r.note("bridge:" + std::to_string(record->id));
    };
    options.on_final_server = [](const FinalServerRecord *record, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        Final final{*record, text(record->name)};
        final.fields.name = {};
        r.finals_.push_back(std::move(final));
        r.note("final:" + std::to_string(record->id));
    };
    options.on_servers_delivered = [](std::size_t bridges, std::size_t finals, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.note("servers_delivered:" + std::to_string(bridges) + ":" + std::to_string(finals));
    };
    options.on_datacenter = [](const DatacenterRecord *record, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        Datacenter datacenter{*record, text(record->name)};
        datacenter.fields.name = {};
        r.datacenters_.push_back(std::move(datacenter));
        r.note("datacenter:" + std::to_string(record->id));
    };
    options.on_datacenters_delivered = [](std::size_t count, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.note("datacenters_delivered:" + std::to_string(count));
    };
    options.on_application = [](const std::shared_ptr<ApplicationRecord> &record, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.applications_.push_back(record);
        r.note("app:" + std::to_string(record->id));
    };
    options.on_shared_record = [](const std::shared_ptr<CommunityServerRecord> &record, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.communityServers_.push_back(record);
        r.note("community:" + std::to_string(record->id));
    };
    options.on_webservices_pinged = [this](const PingedWebServices &services) {
        std::lock_guard lock(mutex_);
        webServices_ = services;
        note("webservices");
    };
    options.on_start_completed = [](Error error, void *user) {
        auto &r = self(user);
        std::lock_guard lock(r.mutex_);
        r.error_ = std::move(error);
        ++r.completions_;
        r.note("completed");
    };
}

#define RECORDER_GETTER(type, name, member)                                                                            \
    type EngineStartRecorder::name() const                                                                             \
    {                                                                                                                  \
        std::lock_guard lock(mutex_);                                                                                  \
        return member;                                                                                                 \
    }

RECORDER_GETTER(std::vector<std::string>, events, events_)
RECORDER_GETTER(bool, completed, completions_ > 0)
RECORDER_GETTER(int, completions, completions_)
RECORDER_GETTER(didezerura::Error, error, error_)
RECORDER_GETTER(std::set<std::thread::id>, threads, threads_)
RECORDER_GETTER(std::optional<EngineStartRecorder::SignIn>, signIn, signIn_)
RECORDER_GETTER(std::vector<EngineStartRecorder::City>, cities, cities_)
RECORDER_GETTER(std::vector<EngineStartRecorder::Bridge>, bridges, bridges_)
RECORDER_GETTER(std::vector<EngineStartRecorder::Final>, finals, finals_)
RECORDER_GETTER(std::vector<EngineStartRecorder::Datacenter>, datacenters, datacenters_)
RECORDER_GETTER(std::vector<std::shared_ptr<didezerura::ApplicationRecord>>, applications, applications_)
RECORDER_GETTER(std::vector<std::shared_ptr<didezerura::CommunityServerRecord>>, communityServers, communityServers_)
RECORDER_GETTER(std::shared_ptr<didezerura::RsaPublicKey>, publicKey, publicKey_)
RECORDER_GETTER(std::string, encryptedPassword, encryptedPassword_)
RECORDER_GETTER(std::optional<didezerura::PingedWebServices>, webServices, webServices_)
