#pragma once

#include "webservice/mixpanelclient.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <string>

class DiagnosticsAttempt;
class QQmlApplicationEngine;
class QQmlEngine;
class QObject;

// The QML half of the start-up: what runClient does between creating the engine and entering
// the event loop, in pieces that tests can run on an engine of their own.

inline constexpr const char *rootComponentUrl = "qrc:/qt/qml/quorvan/content/Root.qml";
// Where the module "quorvan" and its qmldir lie; Qt 6.4 does not search there by itself.
inline constexpr const char *qmlModulesImportPath = "qrc:/qt/qml";

// The diagnostics channel's progress box (DiagnosticsProgress), a window of its own.
inline constexpr const char *diagnosticsProgressUrl =
    "qrc:/qt/qml/quorvan/content/views/Shared/DiagnosticsProgressBox.qml";

// Shows the progress box of the diagnostics channel's connection attempt until the attempt ends
// or the user cancels it: the channel's progress dialog. It runs before the main window and its
// engine exist, so it has a QML engine of its own for that time. GUI thread.
void runDiagnosticsProgress(DiagnosticsAttempt *attempt);

// The faces the interface names but does not ship, drawn by faces it has: the display face
// ("Organetto" and its widths) by Ubuntu, the log window's "Courier New" by DejaVu Sans Mono, and
// Chinese, Japanese and Korean text, which Ubuntu lacks, by WenQuanYi Micro Hei. Once, before the
// interface loads.
void installFontSubstitutions();

// Makes the interface's face of that locale (languageTable()) the application's default font,
// so that a text naming no family draws in it rather than in the system's face. The family
// only: the default size stays. At start and at each language switch.
void applyInterfaceFont(const QString &locale);

// The name of a value of Qt's scene-graph graphics-API enumeration, by number.
QString graphicsApiName(int api);

// "appicon", "processicon", "cache" and "icon", in this order; the engine owns them.
void addImageProviders(QQmlEngine &engine);

// The program's QML types outside the module "quorvan", each under its own URI, version 1.0.
// Once per process.
void registerStartupQmlTypes(const QString &uncreatableReason);

// Connected to QQmlApplicationEngine::objectCreated. Finds the "main" and "hud" windows for
// the application object. A root that was not created is only noted here: the failure is
// handled after load() returned, outside Qt's signal delivery.
void onRootObjectCreated(QQmlApplicationEngine *engine, QObject *object, const QUrl &url);

// The URL of a root component that failed since the last call, once.
std::optional<QUrl> takeRootLoadFailure();

// The failure path of a root that did not load: the Error line (flushed) and, when QML
// warnings were collected, the "qml_module_load_failed" report. Returns the text the start-up
// ends with.
std::string reportRootLoadFailure(const QQmlEngine &engine, const QUrl &url);

// The properties of that report, in the order they are sent.
MixpanelClient::Properties qmlLoadFailureProperties(const QQmlEngine &engine, const QUrl &url);

// "RHI backend: " and the graphics API of the first Quick window, when a log hub exists.
void logGraphicsBackend();
