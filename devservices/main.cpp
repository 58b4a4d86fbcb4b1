// The local services as a program of their own, for running the client against them.

#include "accountendpoints.h"
#include "bridgestandins.h"
#include "catalogue.h"
#include "devservices.h"
#include "diagnosticsserver.h"
#include "gameservers.h"
#include "oauthendpoints.h"
#include "probestandins.h"

#include "didezerura/engine.h"
#include "platform/openfiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

// Reads the options, starts the HTTPS services, applies the option-driven changes, then brings up
// the optional helpers and enters the event loop. A bad option value ends with 2 and a failed
// start of the services with 1; a helper that cannot start leaves the rest running.
int main(int argc, char **argv)
{
    // Before any thread or socket: a relayed connection takes three of the services' descriptors
    // (the client's at a bridge, the bridge's to the game server, the game server's own), far
    // more than a session's usual 1,024 for a thousand games at once.
    const platform::OpenFilesLimit openFiles = platform::raiseOpenFilesLimit();
    QCoreApplication app(argc, argv);
    // Set before the options are built, because the default folder below comes from
    // AppLocalDataLocation, whose path contains the application name.
    QCoreApplication::setApplicationName(QStringLiteral("quorvan-devservices"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the Quorvan web services (HTTPS on loopback)."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("Where the certificate and keys are kept."), QStringLiteral("path"),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    // The default is the engine's own constant, so client and services agree on the port without
    // any option.
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The port to listen on (loopback)."),
                                        QStringLiteral("port"), QString::number(didezerura::DefaultWebServicePort));
    const QCommandLineOption updateOption(
        QStringLiteral("offer-update"),
        QStringLiteral("Offer this file as the installer of a newer version, signed with the update key."),
        QStringLiteral("version:file"));
    const QCommandLineOption noGameServersOption(
        QStringLiteral("no-game-servers"),
        QStringLiteral("Do not run the demo game servers (TCP and UDP echoes on each datacenter's probe address) "
                       "nor the relay bridges on the network's loopback addresses."));
    const QCommandLineOption bridgeThreadsOption(
        QStringLiteral("bridge-threads"),
        QStringLiteral("How many threads forward the relay bridges' connections (0: one per core, at most 8)."),
        QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption refuseDiscordOption(
        QStringLiteral("refuse-discord"),
        QStringLiteral("Refuse every \"Sign in with Discord\" as a user who declines on Discord's page "
                       "(the OAuth error access_denied)."));
    const QCommandLineOption showAlertsAgainOption(
        QStringLiteral("show-alerts-again"),
        QStringLiteral("Forget which alerts each account has seen, so that the next sign-in of every account shows "
                       "them again."));
    const QCommandLineOption offerTourOption(
        QStringLiteral("offer-tour"),
        QStringLiteral("Add a message whose picture offers the guided tour (the start_tutorial action)."));
    const QCommandLineOption discordUserOption(
        QStringLiteral("discord-user"),
        QStringLiteral("The Discord user signed in in the browser, who grants \"Sign in with Discord\" "
                       "(880000000000002002: an account without an e-mail)."),
        QStringLiteral("id"));
    const QCommandLineOption removeRegionOption(
        QStringLiteral("remove-region"),
        QStringLiteral("Serve the games without their region of this name (Europe, North America, Asia, ...), as "
                       "when the service removes one that a user had chosen."),
        QStringLiteral("name"));
    const QCommandLineOption withoutFinalServersOption(
        QStringLiteral("without-final-servers"),
        QStringLiteral("Serve the game of this name or id (\"Demo Arena\" or 1, ...) without its final servers, so "
                       "that its route page offers no manual server selection."),
        QStringLiteral("game"));
    const QCommandLineOption alertContentOption(
        QStringLiteral("alert-content"),
        QStringLiteral("The alert \"Maintenance\" says this text, to every account (a newer alert than the "
                       "usual one)."),
        QStringLiteral("text"));
    const QCommandLineOption missingMessagePicturesOption(
        QStringLiteral("missing-message-pictures"),
        QStringLiteral("Serve the user messages with pictures that are not there (404), as when a picture fails."));
    parser.addOption(alertContentOption);
    parser.addOption(missingMessagePicturesOption);
    parser.addOption(withoutFinalServersOption);
    parser.addOption(bridgeThreadsOption);
    parser.addOption(showAlertsAgainOption);
    parser.addOption(offerTourOption);
    parser.addOption(discordUserOption);
    parser.addOption(removeRegionOption);
    parser.addOption(refuseDiscordOption);
    parser.addOption(folderOption);
    parser.addOption(noGameServersOption);
    parser.addOption(portOption);
    parser.addOption(updateOption);
    // Handles --help and unknown options by ending the program, so the code below sees only a
    // command line that parsed.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // The 3 is the number of descriptors one relayed connection takes, as counted above.
    out << QString::fromStdString(platform::describeOpenFilesLimit(openFiles, 3)) << Qt::endl;
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The range is checked before the cast to 16 bits, where 70000 would silently become 4464.
    // Port 0 is refused here although DevServices accepts it as "any free port".
    if (!portOk || port == 0 || port > 65535) {
        err << "Not a port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    bool threadsOk = false;
    const uint bridgeThreads = parser.value(bridgeThreadsOption).toUInt(&threadsOk);
    // toUInt() already fails on a negative number, so only the upper bound needs a test. 0 passes
    // and leaves the choice to the bridges.
    if (!threadsOk || bridgeThreads > 64) {
        err << "Not a thread count (0 to 64): " << parser.value(bridgeThreadsOption) << Qt::endl;
        return 2;
    }

    // A relative folder is resolved once, against the current directory. The remaining options
    // keep their defaults: the loopback address and a ten-second handshake deadline. The helpers
    // are declared after this object and are therefore destroyed before it.
    devservices::DevServices services({QDir(parser.value(folderOption)).absolutePath(), static_cast<quint16>(port)});
    QString error;
    if (!services.start(&error)) {
        err << error << Qt::endl;
        return 1;
    }
    // The port is already open, but requests are handled by the event loop, which starts at the
    // end of main(). The changes down to the update offer are thus in place before the first
    // answer.
    if (parser.isSet(refuseDiscordOption))
        services.oauth().refuseAll(QStringLiteral("access_denied"));
    if (parser.isSet(showAlertsAgainOption))
        services.account().forgetAlertReadMarks();
    if (parser.isSet(offerTourOption))
        services.account().offerTour();
    if (parser.isSet(alertContentOption))
        services.account().sayInAnAlert(parser.value(alertContentOption));
    if (parser.isSet(missingMessagePicturesOption))
        services.account().loseMessagePictures();
    if (parser.isSet(discordUserOption)) {
        const QString user = parser.value(discordUserOption);
        // Checked before it is set, so that a mistyped id ends the program here instead of
        // surfacing later during a sign-in.
        if (!services.catalogue().discordUser(user)) {
            err << "No Discord user " << user << " in the catalogue" << Qt::endl;
            return 2;
        }
        services.oauth().setSignedInUser(user);
    }
    if (parser.isSet(removeRegionOption)) {
        const QString region = parser.value(removeRegionOption);
        // This and the removal of final servers change the catalogue itself, so they must come
        // before the game servers and bridges, which are started from it.
        if (!services.catalogue().removeRegion(region)) {
            err << "No game has a region named " << region << Qt::endl;
            return 2;
        }
        out << "Serving the games without their region " << region << Qt::endl;
    }
    if (parser.isSet(withoutFinalServersOption)) {
        const QString game = parser.value(withoutFinalServersOption);
        if (!services.catalogue().removeFinalServers(game)) {
            err << "No game is named " << game << Qt::endl;
            return 2;
        }
        out << "Serving " << game << " without its final servers" << Qt::endl;
    }
    if (parser.isSet(updateOption)) {
        const QString value = parser.value(updateOption);
        // Split at the first colon, so the file's path may contain more of them:
        // "1.2.0:/tmp/a:b.exe" gives version "1.2.0" and file "/tmp/a:b.exe".
        const qsizetype colon = value.indexOf(QLatin1Char(':'));
        QFile installer(colon > 0 ? value.mid(colon + 1) : QString());
        // Without a colon, or with nothing before it, the value is refused; an empty file name
        // fails to open and ends here too.
        if (colon <= 0 || !installer.open(QIODevice::ReadOnly)) {
            err << "Not a version and a readable file: " << value << Qt::endl;
            return 2;
        }
        // The installer is read whole into memory, so a later change of the file on disk does not
        // alter what is offered. Only the file's name is passed on, without its folder.
        services.account().publishUpdate(value.left(colon), installer.readAll(), QFileInfo(installer).fileName());
        out << "Offering " << value.left(colon) << " at " << services.account().packageUrl() << Qt::endl;
    }
    // The lambda holds a reference to out, which is declared before services and so outlives the
    // sender.
    QObject::connect(&services, &devservices::DevServices::requestReceived,
                     [&out](const QString &method, const QString &path) { out << method << ' ' << path << Qt::endl; });
    // The diagnostics server of the client's "diagnostics" option, on its default port; taken
    // when free, and the services run on without it otherwise.
    devservices::DiagnosticsServer diagnostics;
    // A taken port is passed over without a message; the line below appears only when the server
    // runs.
    if (diagnostics.listen(10450)) {
        QObject::connect(&diagnostics, &devservices::DiagnosticsServer::recordReceived, [&out](const auto &record) {
            // Only the first 200 bytes of a text are printed; the server's own list keeps the
            // whole record.
            out << "diagnostics " << record.seq << ' ' << record.tag << ' ' << record.text.left(200) << Qt::endl;
        });
        out << "Diagnostics server on 127.0.0.1:" << diagnostics.port() << Qt::endl;
    }
    // The demo game servers: a relayed game needs someone to talk to. Addresses taken by
    // another program are named and left out.
    devservices::GameServers games;
    if (!parser.isSet(noGameServersOption)) {
        QStringList problems;
        // Connecting to flowStarted after this loses nothing, because clients are accepted from
        // the event loop, which is not running yet.
        games.start(services.catalogue().document(QStringLiteral("datacenters"), services.baseUrl()), &problems);
        // as_const keeps the range loop from detaching, and so copying, the shared list.
        for (const QString &problem : std::as_const(problems))
            err << "Game server not started: " << problem << Qt::endl;
        QObject::connect(&games, &devservices::GameServers::flowStarted,
                         [&out](const devservices::GameServers::Flow &flow) {
                             out << "game " << flow.protocol << ' ' << flow.server.toString() << ':' << flow.serverPort
                                 << " from " << flow.peer.toString() << ':' << flow.peerPort << Qt::endl;
                         });
        out << "Game servers on " << games.addresses().join(QStringLiteral(", ")) << Qt::endl;
    }
    // The relay bridges, so that a relayed game goes through one as it would out there.
    devservices::BridgeStandIns bridges(bridgeThreads);
    // The same option turns off both game servers and bridges. The bridges object exists either
    // way but opens nothing until start().
    if (!parser.isSet(noGameServersOption)) {
        QStringList problems;
        QStringList notes;
        // Their ports are kept in the folder: a client signed in before a restart relays on.
        const int count = bridges.start(services.catalogue(), &problems,
                                        QDir(services.folder()).filePath(QStringLiteral("bridge-ports.json")), &notes);
        // Problems are bridges that did not start; notes are other remarks and are printed under a
        // different prefix.
        for (const QString &problem : std::as_const(problems))
            err << "Bridge not started: " << problem << Qt::endl;
        for (const QString &note : std::as_const(notes))
            err << "Bridges: " << note << Qt::endl;
        out << "Relay bridges: " << count << ", forwarding on " << bridges.forwardingThreads() << " threads"
            << Qt::endl;
    }
    // The network diagnostics' stand-ins of outside hosts, written where developer mode reads
    // them; without them a stale table must not send the client to another program's ports.
    devservices::ProbeStandIns probes;
    QString probeProblem;
    if (probes.start(&probeProblem) && probes.writeProbeTargets(services.folder(), services.baseUrl(), &probeProblem)) {
        QObject::connect(&probes, &devservices::ProbeStandIns::questionAnswered,
                         [&out](const QString &resolver, const QString &name) {
                             out << "dns " << resolver << ' ' << name << Qt::endl;
                         });
        out << "Probe stand-ins: DNS on " << probes.addresses().join(QStringLiteral(", ")) << " port " << probes.port()
            << Qt::endl;
    } else {
        // On a first run there is no such file; remove() then merely returns false, which is
        // ignored.
        QFile::remove(QDir(services.folder()).filePath(QStringLiteral("probe-targets.json")));
        err << "Probe stand-ins not started: " << probeProblem << Qt::endl;
    }
    // Printed after all the helpers have been tried. Qt::endl flushes each line, so a script
    // reading this output through a pipe sees the address at once.
    out << "Quorvan local services on " << services.baseUrl() << Qt::endl;
    out << "Certificate: " << services.certificateFile() << Qt::endl;
    out << "Update key: " << services.updateKeyFile() << Qt::endl;
    // Sockets, signals and the handlers connected above are served from here on, all on this
    // thread's loop. When it ends, the locals are destroyed in reverse order, the services after
    // their helpers.
    return app.exec();
}
