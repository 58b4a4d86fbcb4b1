#pragma once

#include "app/customnetworkaccessmanagerfactory.h"
#include "engine/networkmapcontroller.h"
#include "models/connectionsmodel.h"
#include "platform/emulated/emulatednetworkinformation.h"
#include "tests/support/localservices.h"

#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QtQml/qqml.h>

#include <memory>

class DiskStorage;
class QAbstractItemModel;
class QQuickItem;
class QuorvanApp;

// The whole window's QML on the real application object, its real controllers and engine, and
// the local services: what a user of the client sees, for the end-to-end tests of the screens.
// One per test program, made in initTestCase (the application object takes its store once);
// a test adjusts the store between start() and load().
class MainWindowSession {
public:
    MainWindowSession() = default;
    ~MainWindowSession();
    MainWindowSession(const MainWindowSession &) = delete;
    MainWindowSession &operator=(const MainWindowSession &) = delete;

    // The store, the network reported online, the local services. Fails the running test when
    // the services do not start.
    void start();
    // The client base and the window.
    void load();
    void stop();

    QuorvanApp *app() const;
    QObject *root() const { return engine->rootObjects().constFirst(); }
    QObject *find(const char *name) const { return root()->findChild<QObject *>(QString::fromLatin1(name)); }
    // The pages of a swipe view or the delegates of a list are its items' children, not their
    // QObject children.
    static QQuickItem *findItem(QQuickItem *item, const char *name);
    static QList<QQuickItem *> findItems(QQuickItem *item, const char *name);
    // The texts of one role of a list's rows, in order (none without a list).
    static QStringList column(const QAbstractItemModel *model, const QByteArray &role);
    // A mouse area's click as its handler sees it (the handlers read no event details); false
    // without an area or when it has no such signal.
    static bool clickMouseArea(QObject *area);
    // The window's instance of a singleton the client registers for QML as quorvan's `name`.
    template <class T>
    T *singleton(const char *name) const
    {
        return engine->singletonInstance<T *>(qmlTypeId("quorvan", 1, 0, name));
    }
    QString currentPage() const;
    // The pages' navigate(source, name, data, popLast), then the wait until `name` is the page
    // on show; false (and the running test failed) when the call or the wait fails.
    bool navigate(const QString &source, const QString &name, const QVariant &data = {}, bool popLast = false);
    // Closes the services' messages dialog when it shows; true once it is gone.
    bool closeNotifications();

    // Types into the sign-in form and presses its button; the form must be on show. With a
    // name, the filled form is saved as that picture first (shot()).
    void signIn(const QString &email, const QString &password, const char *shotName = nullptr);
    // Signs the demo user in, waits for the home page and reads the services' messages that
    // greet a sign-in, closing each as the user does: the pages are then in view.
    void signInDemo();
    // The same for another of the services' accounts (their password is the demo one).
    void signInAs(const QString &email);
    // Waits for the messages of a sign-in (the services had `reportsBefore` reports of received
    // messages before it) and closes each once its picture shows.
    void readMessages(qsizetype reportsBefore);
    void logout();
    // The events of that name the services received so far, with their properties.
    QList<QJsonObject> receivedEvents(const QString &name) const;
    // One stored property of a game in the store's `apps` table (invalid when none is stored),
    // and one written there, as a user's earlier runs leave it; the table is made if the games'
    // registry has not made it yet.
    QVariant storedAppProperty(int appId, const QString &name) const;
    void storeAppProperty(int appId, const QString &name, const QVariant &value);
    // Fails the running test on any warning of the window's QML but those matching `except` (what
    // the test does not judge) and a game icon the navigation bar asked for before the icon cache
    // could give it, which is the cache's matter: a loaded machine delays the local services.
    static void failOnWindowWarnings(const QString &except = {});
    // With QUORVAN_SHOTS naming a folder (a run under Xvfb), the window as the step left it is
    // saved there as NAME.png for review.
    void shot(const char *name) const;

    DiskStorage *store = nullptr;
    // Set before start(): the window follows this machine's own network in place of the
    // emulated one that is always online.
    std::shared_ptr<platform::NetworkInformation> networkInformation;
    std::unique_ptr<LocalServices> services;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<NetworkMapController> networkMap;

private:
    QTemporaryDir servicesFolder_;
    QTemporaryDir cacheFolder_;
    QTemporaryDir configFolder_;
    QTemporaryDir runtimeFolder_;
    std::shared_ptr<platform::EmulatedNetworkInformation> network_ =
        std::make_shared<platform::EmulatedNetworkInformation>();
    std::unique_ptr<platform::ScopedBacking<platform::NetworkInformation>> backing_;
    ConnectionsModel connections_;
    // As the client gives its engine at start: what QML loads goes through it.
    CustomNetworkAccessManagerFactory networkAccess_;
};
