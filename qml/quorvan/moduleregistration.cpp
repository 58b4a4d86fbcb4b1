/*
 * Connects the C++ controllers and shared objects to the names that QML code imports. A static
 * object at the end hands qml_register_types_quorvan() to Qt, which calls it on import.
 * Controllers are registered from the QML macros in their own classes, while four process-wide
 * objects are registered by explicit name with sharedInstance() as their factory. Enumerations and
 * a base class that have no QML name here are only made known to the meta-type system.
 */
#include "moduleregistration.h"

#include "app/asynccontroller.h"
#include "app/buildinfo.h"
#include "controllers/appcontroller.h"
#include "controllers/appiconscontroller.h"
#include "controllers/fpsboostcontroller.h"
#include "controllers/gamepagecontroller.h"
#include "controllers/gamerequestcontroller.h"
#include "controllers/gamespingcontroller.h"
#include "controllers/generalsettingscontroller.h"
#include "controllers/logincontroller.h"
#include "controllers/multiinternetcontroller.h"
#include "controllers/processpicker.h"
#include "controllers/ramoptimizer.h"
#include "controllers/recentappscontroller.h"
#include "controllers/scannercontroller.h"
#include "controllers/sysmoncontroller.h"
#include "core/appservices.h"
#include "core/blurinterface.h"
#include "core/diagnosticsprogress.h"
#include "core/errorinterface.h"
#include "diagnostics/diagnosticscontroller.h"
#include "proxy/trafficshapercontroller.h"
#include "storage/storeddiagnosticssettings.h"
#include "webservice/onboardingcontroller.h"
#include "webservice/profilecontroller.h"

#include <QJSEngine>
#include <QMetaType>
#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

namespace {

// The application's process-wide objects: QML uses them, the engine must not delete them.
template <class T>
QObject *sharedInstance(QQmlEngine *, QJSEngine *)
{
    // Qt calls this when an engine first needs the singleton. Each engine is given whatever
    // T::instance() returns, not an object of its own.
    QObject *object = T::instance();
    // An engine owns what a singleton factory returns unless it is marked otherwise, so the mark
    // has to be set before the object is handed over.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

} // namespace

void qml_register_types_quorvan()
{
    // Must equal the name given to the QQmlModuleRegistration below; otherwise the import would
    // run this function but find its types under another module.
    constexpr const char *uri = "quorvan";
    // The QML name, and whether the type is a singleton, come from the macros in the class; only
    // the module and the major version are given here.
    qmlRegisterTypesAndRevisions<AppController>(uri, 1);
    qmlRegisterTypesAndRevisions<AppIconsController>(uri, 1);
    // Registers the pointer type alone, so that properties and signals can carry an
    // AsyncController without QML having a type of that name to create.
    qRegisterMetaType<AsyncController *>();
    // The singleton is made on first use, once the application has opened its store.
    DiagnosticsController::setSettingsSource([] {
        // Looked up when the source is called, not when it is set, since the services may not
        // exist at import time. Missing services are passed on as a null store.
        AppServices *services = AppServices::instance();
        return diagnosticsSettingsOf(services ? services->storage() : nullptr);
    });
    // Registered after its settings source is set, so that no instance QML makes can come before
    // the source.
    qmlRegisterTypesAndRevisions<DiagnosticsController>(uri, 1);
    qmlRegisterTypesAndRevisions<FpsBoostController>(uri, 1);
    qmlRegisterTypesAndRevisions<GamePageController>(uri, 1);
    qmlRegisterTypesAndRevisions<GameRequestController>(uri, 1);
    qmlRegisterTypesAndRevisions<GamesPingController>(uri, 1);
    qmlRegisterTypesAndRevisions<GeneralSettingsController>(uri, 1);
    qmlRegisterTypesAndRevisions<LoginController>(uri, 1);
    // Lets the enumeration travel in a QVariant and through queued signals, which need its type to
    // be registered.
    qRegisterMetaType<LoginController::LoginFailureReason>();
    qmlRegisterTypesAndRevisions<MultiInternetController>(uri, 1);
    qmlRegisterTypesAndRevisions<OnBoardingController>(uri, 1);
    qmlRegisterTypesAndRevisions<ProcessPicker>(uri, 1);
    qmlRegisterTypesAndRevisions<ProfileController>(uri, 1);
    qmlRegisterTypesAndRevisions<RamOptimizer>(uri, 1);
    qmlRegisterTypesAndRevisions<RecentAppsController>(uri, 1);
    qmlRegisterTypesAndRevisions<ScannerController>(uri, 1);
    qRegisterMetaType<ScannerController::Test>();
    qmlRegisterTypesAndRevisions<SysMonController>(uri, 1);
    qmlRegisterTypesAndRevisions<TrafficShaperController>(uri, 1);
    // The name string is what QML code writes, and must match the element name declared for the
    // QML tools in foreigntypes.h.
    qmlRegisterSingletonType<BlurInterface>(uri, 1, 0, "BlurInterface", &sharedInstance<BlurInterface>);
    qmlRegisterSingletonType<BuildInfo>(uri, 1, 0, "BuildInfo", &sharedInstance<BuildInfo>);
    qmlRegisterSingletonType<DiagnosticsProgress>(uri, 1, 0, "DiagnosticsProgress",
                                                  &sharedInstance<DiagnosticsProgress>);
    qmlRegisterSingletonType<ErrorInterface>(uri, 1, 0, "ErrorInterface", &sharedInstance<ErrorInterface>);
    // Makes version 1.0 of the module importable in its own right, whatever versions its types
    // were registered with.
    qmlRegisterModule(uri, 1, 0);
}

// Binds the function to the module at static initialisation; the first import of "quorvan"
// runs it.
static const QQmlModuleRegistration quorvanModuleRegistration("quorvan", qml_register_types_quorvan);
