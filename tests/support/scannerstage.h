#pragma once

#include "diagnostics/diagnostictest.h"
#include "diagnostics/probetargets.h"
#include "platform/emulated/emulatedicmpecho.h"
#include "platform/emulated/emulatedsystemdns.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeappservices.h"
#include "tests/support/loopbackdns.h"
#include "tests/support/tempdatadir.h"

#include <QHostAddress>

#include <chrono>
#include <memory>

// Everything a connection scan reaches, on loopback and stand-ins, and the store it writes: one
// resolver that the system uses, the scanner's host as a literal address with a two-hop route
// and echo replies, the probes' waits scaled down. For the tests of the scanner controller and
// of the pages over it.
struct ScannerStage {
    ScannerStage()
        : saved(probetargets::current()), resolver(QHostAddress::LocalHost),
          system(std::make_shared<platform::EmulatedSystemDnsServers>()),
          echo(std::make_shared<platform::EmulatedIcmpEcho>()), systemScope(system), echoScope(echo)
    {
        using namespace std::chrono_literals;
        probetargets::Targets targets = saved;
        targets.dnsPort = resolver.port();
        targets.publicResolvers = {
            {QStringLiteral("127.0.0.1"), QString(), QStringLiteral("Loopback"), QStringLiteral("Here")}};
        targets.scannerHost = target.toString();
        probetargets::set(targets);
        system->answer.servers = {QStringLiteral("127.0.0.1")};
        echo->hops[{target.toString(), 1}] = {platform::icmpstatus::TtlExpiredTransit,
                                              QHostAddress(QStringLiteral("192.0.2.1")), 1, 0ms, false};
        for (int ttl = 2; ttl <= 30; ++ttl)
            echo->hops[{target.toString(), ttl}] = {platform::icmpstatus::Success, target, 2, 0ms, false};
        DiagnosticTest::setTimeScale(0.1);
        home.dataDirectory().mkpath(QStringLiteral("."));
        QString error;
        if (!store.open(home.dataDirectory(), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
    }
    ~ScannerStage()
    {
        FakeAppServices::current()->setStorage(nullptr);
        DiagnosticTest::setTimeScale(1.0);
        probetargets::set(saved);
    }
    ScannerStage(const ScannerStage &) = delete;
    ScannerStage &operator=(const ScannerStage &) = delete;

    const QHostAddress target{QHostAddress::LocalHost};
    probetargets::Targets saved;
    LoopbackDnsServer resolver;
    std::shared_ptr<platform::EmulatedSystemDnsServers> system;
    std::shared_ptr<platform::EmulatedIcmpEcho> echo;
    platform::ScopedBacking<platform::SystemDnsServers> systemScope;
    platform::ScopedBacking<platform::IcmpEcho> echoScope;
    TempDataDir home;
    DiskStorage store;
};
