#include "signedinsession.h"

#include "app/quorvanapp.h"
#include "controllers/logincontroller.h"
#include "devservices/catalogue.h"
#include "engine/networkmapcontroller.h"
#include "tests/support/engineglobals.h"
#include "tests/support/localservices.h"
#include "tests/support/networkscenario.h"

#include <QSignalSpy>
#include <QTest>

namespace {
constexpr const char *demoPassword = "QuorvanDemo-2026";
}

SignedInSession::SignedInSession()
{
    network->setReachability(QNetworkInformation::Reachability::Online);
    store = NetworkScenario::initApplication();
    resetEngineGlobals();
    services = std::make_unique<LocalServices>(servicesFolder_.path());
    services->start(&error);
}

SignedInSession::~SignedInSession()
{
    login.reset();
    controller.reset();
    QuorvanApp::instance()->stopClientBase();
    resetEngineGlobals();
    // Before the folder that holds their keys.
    services.reset();
}

void SignedInSession::startEngine()
{
    QuorvanApp::instance()->initClientBase(false);
    login = std::make_unique<LoginController>();
    controller = std::make_unique<NetworkMapController>();
    QObject::connect(login.get(), &LoginController::loginSuccessful, controller.get(),
                     [this](QSharedPointer<InitialData> data) { controller->startNetworkMap(false, data); });
}

bool SignedInSession::startLogin()
{
    return login->startLogin(QString::fromLatin1(devservices::Catalogue::DemoEmail), demoPassword, false);
}

std::optional<bool> SignedInSession::signIn(std::chrono::milliseconds timeout)
{
    QSignalSpy completed(controller.get(), &NetworkMapController::networkMapCompleted);
    QSignalSpy failed(login.get(), &LoginController::loginFailed);
    if (!startLogin())
        return std::nullopt;
    if (!QTest::qWaitFor([&] { return !completed.isEmpty() || !failed.isEmpty(); }, int(timeout.count()))
        || !failed.isEmpty() || completed.size() != 1)
        return std::nullopt;
    return completed.first().first().toBool();
}

bool SignedInSession::logout()
{
    QSignalSpy loggedOut(QuorvanApp::instance(), &QuorvanApp::loggedOut);
    login->logout(false);
    return QTest::qWaitFor([&] { return !loggedOut.isEmpty(); }, 15000) && loggedOut.size() == 1;
}
