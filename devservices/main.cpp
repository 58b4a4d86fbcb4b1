// The local services as a program of their own, for running the client against them.

#include "devservices.h"

#include "didezerura/engine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvan-devservices"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the Quorvan web services (HTTPS on loopback)."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("Where the certificate and keys are kept."), QStringLiteral("path"),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The port to listen on (loopback)."),
                                        QStringLiteral("port"), QString::number(didezerura::DefaultWebServicePort));
    parser.addOption(folderOption);
    parser.addOption(portOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port == 0 || port > 65535) {
        err << "Not a port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    devservices::DevServices services({QDir(parser.value(folderOption)).absolutePath(), static_cast<quint16>(port)});
    QString error;
    if (!services.start(&error)) {
        err << error << Qt::endl;
        return 1;
    }
    QObject::connect(&services, &devservices::DevServices::requestReceived, [&out](const QString &method, const QString &path) {
        out << method << ' ' << path << Qt::endl;
    });
    out << "Quorvan local services on " << services.baseUrl() << Qt::endl;
    out << "Certificate: " << services.certificateFile() << Qt::endl;
    return app.exec();
}
