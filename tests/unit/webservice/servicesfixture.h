#pragma once

// What the account-services tests share: the local services over HTTPS on loopback, trusted by
// this process, a real storage.db in a temporary home, and a signed-in account whose token the
// services issued. The services and the store are made once per test program (the application
// object takes its store once; certificates of the same name must not pile up in the trust
// store); each fixture starts from no faults and nothing received.

#include "app/commandlineinterface.h"
#include "app/quorvanapp.h"
#include "devservices/accountendpoints.h"
#include "devservices/devservices.h"
#include "devservices/tokenissuer.h"
#include "didezerura/records.h"
#include "storage/diskstorage.h"
#include "tests/support/localservices.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "webservice/account.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class ServicesFixture {
public:
    ServicesFixture() : services(shared())
    {
        // What the test before sent and the services have not read yet is theirs, not this one's.
        drainPostedEvents();
        services->clearFaults();
        services->clearRequests();
        services->account().clearReceived();

        QuorvanApp *app = QuorvanApp::instance();
        storage = store();
        QString error;
        if (!shared()->pointAtThem(&error))
            qFatal("Cannot point the client at the local services: %s", qPrintable(error));
        didezerura::PingedWebServices endpoints;
        endpoints.push_back({"127.0.0.1", services->port(), std::chrono::milliseconds(0)});
        app->setWebServiceEndpoints(endpoints);
    }

    ~ServicesFixture()
    {
        QuorvanApp *app = QuorvanApp::instance();
        app->setAccount(nullptr);
        app->setSessionId(QString());
        app->commandLine()->eventservice.clear();
        app->setWebServiceEndpoints({});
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
        QuorvanApp::instance()->setAccount(account);
        QuorvanApp::instance()->setSessionId(sessionId);
        return account;
    }

    devservices::AccountEndpoints &endpoints() { return services->account(); }

    static DiskStorage *store()
    {
        static TempDataDir home;
        QuorvanApp *app = QuorvanApp::instance();
        if (!app->storage()) {
            home.dataDirectory().mkpath(QStringLiteral("."));
            auto *storage = new DiskStorage(app);
            QString error;
            if (!storage->open(home.dataDirectory(), error))
                qFatal("No storage: %s", qPrintable(error));
            app->init(storage);
        }
        return app->storage();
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
};
