// The JSON texts the client keeps in storage.db and reads back at start, as a damaged or
// hand-edited file may hold them, through their real readers over a real store: the last
// session, the connection book's daily events and the users' connection counts, the scanner's
// history, the favourite community servers, the traffic shaper's exceptions, the onboarding
// tour and the recent games.
//
// Input: one byte choosing the value (modulo eight), then its text.

#include "app/connectionbook.h"
#include "app/totalconnections.h"
#include "apps/appsregistry.h"
#include "controllers/scannercontroller.h"
#include "models/communityserversmodel.h"
#include "models/lastsessiondata.h"
#include "models/recentapps.h"
#include "proxy/trafficshapercontroller.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeappservices.h"
#include "webservice/onboardingcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Store {
    QTemporaryDir dir;
    DiskStorage storage;
    FakeAppServices services;
    AppsRegistry registry{nullptr, nullptr};
};

Store *store = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Neither the application nor the store is ever torn down: the store's database would
    // outlive the application in the static destructors' order.
    new QCoreApplication(*argc, *argv);
    store = new Store;
    QString error;
    if (!store->dir.isValid() || !store->storage.open(QDir(store->dir.path()), error))
        std::abort();
    store->services.setStorage(&store->storage);
    store->services.setAppsRegistry(&store->registry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    DiskStorage &storage = store->storage;
    switch (data[0] % 8) {
    case 0: {
        storage.state.last_session_data.set_value(text);
        LastSessionData session(storage.state.last_session_data);
        session.load();
        if (session.available()) // no game is known: nothing can be shown
            std::abort();
        break;
    }
    case 1: {
        ConnectionBook::Services services;
        services.readStartedEvents = [&text] { return text; };
        QString written;
        services.writeStartedEvents = [&written](const QString &value) { written = value; };
        ConnectionBook book(services);
        book.loadConnectionStartedEvents();
        book.saveConnectionStartedEvents();
        break;
    }
    case 2: {
        QString written = text;
        TotalConnections counts([&written] { return written; }, [&written](const QString &value) { written = value; });
        counts.load(TotalConnections::keyOf(1001, "A"));
        if (counts.count() < 0)
            std::abort();
        counts.add();
        counts.save();
        break;
    }
    case 3: {
        storage.internet_diagnostic.scanner_result.set_value(text);
        ScannerController scanner;
        (void)scanner.getHistory();
        break;
    }
    case 4: {
        storage.community_servers.favorite.set_value(text);
        CommunityServersModel favourites(storage.community_servers.favorite);
        (void)favourites.rowCount();
        break;
    }
    case 5: {
        storage.traffic_shaper.exceptions_json.set_value(text);
        TrafficShaperController shaper;
        for (const QJsonValue &value : shaper.exceptions())
            for (const QString &key : TrafficShaperController::required_exception_keys)
                if (!value.toObject().contains(key))
                    std::abort();
        break;
    }
    case 6: {
        storage.state.on_boarding.set_value(text);
        OnBoardingController tour;
        (void)tour.step();
        break;
    }
    default: {
        storage.state.recent_apps.set_value(text);
        RecentApps recent(storage.state.recent_apps);
        recent.load(store->registry);
        break;
    }
    }
    return 0;
}
