#pragma once

#include <QUrl>

#include <string>
#include <utility>
#include <vector>

// The analytics client. Before any sign-in it can only send single events synchronously,
// for start-up failures that end the process.
class MixpanelClient final {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // Sends one event and waits for the reply in a local event loop, at most 3000 ms. Logs
    // "[Analytics] pre-login send successful" or "... failed"; never throws. Without an address
    // nothing is sent and the send counts as failed.
    static void send_pre_login_event(const std::string &name, const Properties &properties);

    // Where pre-login events go; empty (the default) sends nothing.
    static void setPreLoginAddress(const QUrl &address);
    static QUrl preLoginAddress();

    static constexpr int preLoginTimeoutMs = 3000;
};
