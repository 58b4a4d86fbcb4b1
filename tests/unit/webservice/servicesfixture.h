#pragma once

// What the account-services tests share: the local services over HTTPS on loopback, trusted by
// this process, a real storage.db in a temporary home, and a signed-in account whose token the
// services issued. The services and the store are made once per test program (the application
// object takes its store once; certificates of the same name must not pile up in the trust
// store); each fixture starts from no faults and nothing received.
//
// App is the application object the test runs with: the whole QuorvanApp for the tests of what
// it does itself, FakeAppServices for the services below it. A test names it once:
//     using ServicesFixture = ServicesFixtureOn<FakeAppServices>;

#include "core/account.h"
#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "devservices/accountendpoints.h"
#include "devservices/devservices.h"
#include "devservices/tokenissuer.h"
#include "didezerura/records.h"
#include "storage/diskstorage.h"
#include "tests/support/localservices.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "webservice/trustedcertificate.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

template <class App>
class ServicesFixtureOn {
public:
    static App *app() { return static_cast<App *>(AppServices::instance()); }

    ServicesFixtureOn() : services(shared())
    {
        // What the test before sent and the services have not read yet is theirs, not this one's.
        drainPostedEvents();
        services->clearFaults();
        services->clearRequests();
        services->account().clearReceived();

        storage = store();
        QString error;
        if (!shared()->pointAtThem(&error))
            qFatal("Cannot point the client at the local services: %s", qPrintable(error));
        didezerura::PingedWebServices endpoints;
        endpoints.push_back({"127.0.0.1", services->port(), std::chrono::milliseconds(0)});
        setEndpoints(endpoints);
    }

    ~ServicesFixtureOn()
    {
        app()->setAccount(nullptr);
        app()->setSessionId(QString());
        app()->commandLine()->eventservice.clear();
        setEndpoints({});
    }

    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(services->port()); }

    // Signs the demo user in, as far as the account services care.
    std::shared_ptr<Account> signIn(const QString &sessionId = QStringLiteral("session-1"))
    {
        auto account = std::make_shared<Account>();
        account->userId = 1001;
        account->email = QStringLiteral("demo@quorvan.test");
        account->hardwareId = std::string(64, 'A');
        account->countryCode = QStringLiteral("DE");
        account->token = services->tokens().issue(1001, account->email);
        app()->setAccount(account);
        app()->setSessionId(sessionId);
        return account;
    }

    devservices::AccountEndpoints &endpoints() { return services->account(); }

    static DiskStorage *store()
    {
        static TempDataDir home;
        if (!app()->storage()) {
            home.dataDirectory().mkpath(QStringLiteral("."));
            auto *storage = new DiskStorage(QCoreApplication::instance());
            QString error;
            if (!storage->open(home.dataDirectory(), error))
                qFatal("No storage: %s", qPrintable(error));
            if constexpr (requires { app()->init(storage); })
                app()->init(storage);
            else
                app()->setStorage(storage);
        }
        return app()->storage();
    }

    static LocalServices *shared()
    {
        static LocalServices *services = [] {
            auto *made = new LocalServices();
            QString error;
            if (!made->start(&error))
                qFatal("The local services did not start: %s", qPrintable(error));
            // They go with the application object, as everything they serve does.
            qAddPostRoutine([] { delete shared(); });
            return made;
        }();
        return services;
    }

    devservices::DevServices *services;
    DiskStorage *storage = nullptr;

private:
    static void setEndpoints(const didezerura::PingedWebServices &endpoints)
    {
        if constexpr (requires { app()->setWebServiceEndpoints(endpoints); }) {
            app()->setWebServiceEndpoints(endpoints);
        } else {
            std::vector<QString> urls;
            for (const auto &endpoint : endpoints)
                urls.push_back(
                    QStringLiteral("https://%1:%2").arg(QString::fromStdString(endpoint.host)).arg(endpoint.port));
            app()->setWebServiceUrls(std::move(urls));
        }
    }
};
