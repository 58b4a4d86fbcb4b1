#pragma once

#include "platform/emulated/emulatednetworkinformation.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <optional>

class DiskStorage;
class LocalServices;
class LoginController;
class NetworkMapController;

// The demo user's session at the local services over the real engine, as the sign-in screen
// makes it: the application object's settings store, the network reported online, the local
// services, an engine host, and a sign-in controller whose every success starts the network
// map. One per test program, made in initTestCase (the application object takes its store once).
class SignedInSession {
public:
    // Opens the application object's store and starts the local services; a test adjusts both
    // before startEngine(). `error` says why when `started()` is false.
    SignedInSession();
    ~SignedInSession();
    SignedInSession(const SignedInSession &) = delete;
    SignedInSession &operator=(const SignedInSession &) = delete;

    bool started() const { return error.isEmpty(); }
    // The engine host and the sign-in and network-map controllers.
    void startEngine();

    // Starts the demo user's sign-in and returns at once.
    bool startLogin();
    // Signs the demo user in and waits for the network-map run the sign-in starts: empty when
    // the sign-in failed or nothing ended in time, else whether that run succeeded.
    std::optional<bool> signIn(std::chrono::milliseconds timeout);
    // Logs out and waits for the application's word; false when it never came.
    bool logout();

    // The network the client sees; a test may take it off line.
    std::shared_ptr<platform::EmulatedNetworkInformation> network =
        std::make_shared<platform::EmulatedNetworkInformation>();
    QString error;
    DiskStorage *store = nullptr;
    std::unique_ptr<LocalServices> services;
    std::unique_ptr<LoginController> login;
    std::unique_ptr<NetworkMapController> controller;

private:
    platform::ScopedBacking<platform::NetworkInformation> backing_{network};
    QTemporaryDir servicesFolder_;
};
