#include "startup.h"

#include "commandlineinterface.h"
#include "consolelog.h"
#include "diagnostics/diagnostics.h"
#include "filelog.h"
#include "log.h"
#include "network/physicalnetworkadapters.h"
#include "platform/datadirectory.h"
#include "platform/processtable.h"
#include "quorvanapp.h"
#include "storage/diskstorage.h"
#include "system/namedmutex.h"
#include "system/processhandle.h"
#include "system/processutils.h"
#include "system/winapierror.h"
#include "system/wmirepair.h"
#include "terminationsignals.h"
#include "version.h"

#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSysInfo>
#include <QUrl>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace {

const wchar_t *const singleInstanceMutexName = L"Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";
const char *const rootUrl = "qrc:/qt/qml/quorvan/content/Root.qml";

// The data directory will hold credentials: only its owner may enter it.
void createDataDirectory(const QDir &dir)
{
    if (!dir.mkpath(QStringLiteral(".")))
        return;
    QFile::setPermissions(dir.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The real-time class only maps to the strongest nice value here; a refusal (no privilege to
// raise it) costs some latency and is no reason to stop. The text is logged once a log exists.
std::optional<std::string> raiseProcessPriority()
{
    try {
        ProcessHandle self(ProcessUtils::current_process_id(), platform::ProcessSetInformation);
        if (!self.set_priority_class(static_cast<std::uint32_t>(platform::PriorityClass::Realtime)))
            throw WinApiError("Failed to increase process priority");
    } catch (const WinApiError &e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

QString systemDescription()
{
    return QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
}

void sendDiagnosticsStartRecords(Diagnostics &channel, const QString &system)
{
    QJsonObject start;
    start.insert(QStringLiteral("version"), QString::fromStdString(versionString()));
    start.insert(QStringLiteral("os"), system);
    start.insert(QStringLiteral("concurrency"), static_cast<int>(std::thread::hardware_concurrency()));
    channel.send_json("start", start);

    // WMI is checked (and offered a repair) only later in the start-up: a WMI that fails here
    // must not end the start-up before that, so the record is then sent empty.
    QJsonArray adapters;
    try {
        for (const auto &adapter : PhysicalNetworkAdapters::list()) {
            QJsonObject entry;
            entry.insert(QStringLiteral("device_id"), QString::fromStdWString(adapter.device_id));
            entry.insert(QStringLiteral("product_name"), QString::fromStdWString(adapter.product_name));
            adapters.append(entry);
        }
    } catch (const std::exception &e) {
        log_error(std::string("Cannot list network adapters: ") + e.what());
    }
    channel.send_json("network_adapters", adapters);
}

void writeStartLines(int argc, char **argv, const std::string &version, const QString &system)
{
    log_info("Started: " + QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd/MM/yyyy")).toStdString());
    log_info("Version: " + version);
    log_info(system.toStdString());
    log_info("Hardware concurrency: " + std::to_string(std::thread::hardware_concurrency()));
    std::string arguments = "Arguments: ";
    for (int i = 1; i < argc; ++i) {
        arguments += argv[i];
        arguments += ' ';
    }
    log_info(arguments);
}

} // namespace

int runClient(int argc, char **argv)
{
    // 1-2. Version and command line ("version" prints and ends the process in there).
    const std::string version = versionString();
    CommandLineInterface cli(argc, argv);

    // 3. Data directory.
    const QDir dataDirectory = QuorvanApp::dataDirectory();
    createDataDirectory(dataDirectory);
    platform::setDataDirectory(dataDirectory.absolutePath().toStdString());

    // 4. Only one instance per machine.
    NamedMutex singleInstance(singleInstanceMutexName);
    if (singleInstance.hasHandle() && !singleInstance.isOwned()) {
        qDebug("Allowed only one running instance of the application");
        return 1;
    }
    if (!singleInstance.hasHandle())
        qWarning("Cannot create the single-instance guard; another instance may be running");

    // 5-6. Priority and the C library's random seed.
    const std::optional<std::string> priorityError = raiseProcessPriority();
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // 7. The application object.
    QuorvanApp app(argc, argv, &cli);
    QuorvanApp::setInstance(&app);
    TerminationSignals::quitOnTermination(&app);

    // 8. System description.
    const QString system = systemDescription();

    // 9-11. Logging, as the command line asks.
    std::shared_ptr<Log> log;
    if (CommandLineInterface::has(cli::diagnostics)) {
        const auto channel = Diagnostics::instance();
        if (!channel->connect(cli.diagnostics)) {
            QuorvanApp::setInstance(nullptr);
            return 1;
        }
        log = Log::create();
        log->addWriter(channel);
        sendDiagnosticsStartRecords(*channel, system);
    }
    if (CommandLineInterface::isLoggingEnabled()) {
        std::shared_ptr<FileLog> file;
        const QString path = dataDirectory.filePath(QStringLiteral("client.log"));
        try {
            file = std::make_shared<FileLog>(path.toStdWString(), 0);
        } catch (const std::exception &e) {
            std::cerr << "Warning: " << e.what() << "; the log file is off for this run" << std::endl;
        }
        if (file || CommandLineInterface::has(cli::logToConsole))
            log = Log::create();
        if (file)
            log->addWriter(file);
        if (CommandLineInterface::has(cli::logToConsole))
            log->addWriter(std::make_shared<ConsoleLog>());
    }

    // 12. Engine log forwarding and the start lines.
    if (log) {
        installEngineLogForwarders();
        writeStartLines(argc, argv, version, system);
        if (priorityError)
            log_warning(*priorityError + "; going on at the current priority");
    }

    // 13. WMI, and its repair when it does not answer and the user agrees.
    WmiRepair().check_and_repair();

    // 14. The settings store.
    QString storageError;
    auto *storage = new DiskStorage(&app);
    if (!storage->open(dataDirectory, storageError)) {
        delete storage;
        storage = nullptr;
    }

    // 16. Nothing works without the store.
    if (!storage) {
        QuorvanApp::setInstance(nullptr);
        throw std::runtime_error("Cannot open disk storage: " + storageError.toStdString());
    }

    // 17. The application core.
    app.init(storage);

    // 18. Identity of the application, Qt's message handler, the engine's version.
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    QCoreApplication::setApplicationName(QStringLiteral("quorvan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/quorvan/content/assets/images/icons/logo.svg")));
    installQtMessageHandler();
    log_info("didezerura version: " + app.engineVersion());

    // 19. Environment for the QML engine.
    qputenv("QML_DISABLE_DISK_CACHE", "0");
    qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");

    // 20-28. The QML engine and the root component.
    auto *engine = new QQmlApplicationEngine;
    const QUrl url(QString::fromLatin1(rootUrl));
    engine->load(url);
    if (engine->rootObjects().isEmpty()) {
        delete engine;
        QuorvanApp::setInstance(nullptr);
        throw std::runtime_error(std::string("Loading of module ") + rootUrl + " failed");
    }
    qmlRootLoaded = true;

    // 29. The event loop.
    const int result = QApplication::exec();
    log_debug("QApplication::exec returned");
    QCoreApplication::processEvents();

    // 30. Teardown.
    delete engine;
    QuorvanApp::setInstance(nullptr);
    log.reset();
    return result;
}
