#include "startup.h"

#include "connectionbook.h"
#include "core/commandlineinterface.h"
#include "core/consolelog.h"
#include "core/diagnostics.h"
#include "core/errorinterface.h"
#include "core/filelog.h"
#include "core/log.h"
#include "core/version.h"
#include "crashreporting.h"
#include "customnetworkaccessmanagerfactory.h"
#include "didezerura/engine.h"
#include "network/physicalnetworkadapters.h"
#include "platform/datadirectory.h"
#include "platform/openfiles.h"
#include "platform/privatepaths.h"
#include "platform/processtable.h"
#include "platform/widgetmessagebox.h"
#include "qmlconsolelog.h"
#include "qmlsetup.h"
#include "quorvanapp.h"
#include "storage/currentlanguage.h"
#include "storage/diskstorage.h"
#include "system/namedmutex.h"
#include "system/processhandle.h"
#include "system/processutils.h"
#include "system/winapierror.h"
#include "system/wmirepair.h"
#include "terminationsignals.h"

#include "apps/rulecheck.h"
#include "engine/enginelog.h"
#include "engine/networkmapcontroller.h"
#include "models/connectionsmodel.h"
#include "platform/messagebox.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScopeGuard>
#include <QSysInfo>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

namespace {

const wchar_t *const singleInstanceMutexName = L"Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}";

// The data directory will hold credentials: only its owner may enter it.
void createDataDirectory(const QDir &dir)
{
    if (!platform::makePrivateFolder(dir.absolutePath()))
        qWarning("Cannot make the data directory %s private to its user", qPrintable(dir.absolutePath()));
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

// Every writer the command line asks for joins one hub, made with the first; without any there
// is no log. False when the remote diagnostics channel was asked for and cannot be reached.
bool startLogging(const CommandLineInterface &cli, const QDir &dataDirectory, const QString &system,
                  std::shared_ptr<Log> &log)
{
    const auto hub = [&log]() -> Log & {
        if (!log)
            log = Log::create();
        return *log;
    };
    if (CommandLineInterface::has(cli::diagnostics)) {
        const auto channel = Diagnostics::instance();
        // The attempt shows its progress box, which Cancel or the attempt's deadline ends;
        // failures are told.
        Diagnostics::setDialogs({[](DiagnosticsAttempt *attempt) { runDiagnosticsProgress(attempt); },
                                 [](const QString &title, const QString &text) {
                                     platform::get<platform::MessageBox>()->show(
                                         title.toStdString(), text.toStdString(), platform::MessageBoxIcon::Error,
                                         platform::MessageBoxButtons::Ok);
                                 }});
        if (!channel->connect(cli.diagnostics))
            return false;
        hub().addWriter(channel);
        sendDiagnosticsStartRecords(*channel, system);
    }
    if (CommandLineInterface::has(cli::debugBanners)) {
        auto console = std::make_shared<QmlConsoleLog>();
        for (const char *filter : {"[ImagesCache]", "BannerCarousel", "[RemoteConfig]"})
            console->add_filter(filter);
        hub().addWriter(console);
    }
    if (CommandLineInterface::isLoggingEnabled()) {
        std::shared_ptr<FileLog> file;
        const QString path = dataDirectory.filePath(QStringLiteral("client.log"));
        try {
            file = std::make_shared<FileLog>(path.toStdWString(), 0);
        } catch (const std::exception &e) {
            std::cerr << "Warning: " << e.what() << "; the log file is off for this run" << std::endl;
        }
        if (file)
            hub().addWriter(file);
        if (CommandLineInterface::has(cli::logToConsole))
            hub().addWriter(std::make_shared<ConsoleLog>());
    }
    return true;
}

void tellAtStart(const QString &title, const QString &text, platform::MessageBoxIcon icon)
{
    platform::get<platform::MessageBox>()->show(title.toStdString(), text.toStdString(), icon,
                                                platform::MessageBoxButtons::Ok);
}

// The settings store, owned by the application. A damaged file is kept aside and the client
// starts with a fresh one; the user is told either way, before any window exists. Crash
// reporting is set up in between, with or without a store. Null when there is no store to be
// had: the start then ends.
DiskStorage *openStorage(QuorvanApp &app, const QDir &dataDirectory)
{
    QString storageError;
    auto *storage = new DiskStorage(&app);
    if (!storage->open(dataDirectory, storageError)) {
        const bool damaged = storage->foundDamage();
        delete storage;
        storage = nullptr;
        log_error(storageError.toStdString());
        const QString kept = damaged ? DiskStorage::setAsideDamagedFile(dataDirectory) : QString();
        if (!kept.isEmpty()) {
            storage = new DiskStorage(&app);
            QString freshError;
            if (storage->open(dataDirectory, freshError)) {
                log_warning(("Damaged settings kept as `" + kept + "`; starting with fresh settings").toStdString());
                tellAtStart(QObject::tr("Settings file damaged"),
                            QObject::tr("Quorvan's settings file was damaged and could not be read. It was kept "
                                        "as:\n%1\n\nQuorvan now starts with fresh settings: sign in again and "
                                        "choose your settings anew.")
                                .arg(QDir::toNativeSeparators(kept)),
                            platform::MessageBoxIcon::Warning);
            } else {
                delete storage;
                storage = nullptr;
                storageError = freshError;
            }
        }
    }

    // The start goes on without crash reporting.
    if (!setupCrashReporting(dataDirectory, storage)) {
        const std::string failure = "Could not set up crash handler";
        const QFileInfo handler(crashHandlerPath());
        if (!handler.exists())
            log_error(failure + ": Missing " + handler.absoluteFilePath().toStdString());
        else
            log_error(failure);
    }

    if (!storage) {
        std::cerr << "Cannot open disk storage: " << storageError.toStdString() << std::endl;
        tellAtStart(QObject::tr("Quorvan cannot start"),
                    QObject::tr("Quorvan cannot open its settings file:\n%1\n\nMake sure that the disk is not full "
                                "and that you may read and write that folder, then start Quorvan again.")
                        .arg(QDir::toNativeSeparators(dataDirectory.filePath(QStringLiteral("storage.db")))),
                    platform::MessageBoxIcon::Error);
        return nullptr;
    }

    // A store that cannot keep anything: said now, once, in plain words; the writes that fail
    // later are only logged.
    if (!storage->unwritableReason().isEmpty()) {
        storage->markWriteFailureTold();
        // The window loads the user's catalogue later; this notice already speaks the language
        // the store keeps.
        QTranslator translator;
        const bool translated = translator.load(QLocale(currentLanguage(*storage).locale), QStringLiteral("quorvan"),
                                                QStringLiteral("_"), QStringLiteral(":/translations"))
                                && QCoreApplication::installTranslator(&translator);
        const auto untranslate = qScopeGuard([&] {
            if (translated)
                QCoreApplication::removeTranslator(&translator);
        });
        tellAtStart(QuorvanApp::unsavedSettingsTitle(),
                    QObject::tr("Quorvan cannot write its settings file:\n%1\n\nQuorvan works, but your sign-in "
                                "and the changes you make are not kept when it closes. Make sure that the disk is "
                                "not full and that you may write to that file and its folder, then start Quorvan "
                                "again.")
                        .arg(QDir::toNativeSeparators(storage->filePath())),
                    platform::MessageBoxIcon::Warning);
    }
    return storage;
}

// What the QML engine reads as context properties besides the application's singletons; they
// outlive the engine and go right after it.
struct ContextObjects {
    ConnectionsModel *connections = nullptr;
    NetworkMapController *networkMap = nullptr;

    void destroy() const
    {
        delete connections;
        delete networkMap;
    }
};

ContextObjects setContextProperties(QQmlApplicationEngine &engine, QuorvanApp &app)
{
    auto *connectionsModel = new ConnectionsModel(&app);
    if (ConnectionBook *book = app.connectionBook()) {
        QObject::connect(book, &ConnectionBook::connection_created, connectionsModel,
                         &ConnectionsModel::onConnectionCreated);
        QObject::connect(book, &ConnectionBook::connection_closed, connectionsModel,
                         &ConnectionsModel::onConnectionClosed);
        for (const auto &connection : book->connections())
            connectionsModel->onConnectionCreated(connection);
    }
    QObject::connect(&app, &QuorvanApp::proxy_stopped, connectionsModel, &ConnectionsModel::clear);
    engine.rootContext()->setContextProperty(QStringLiteral("connectionsModel"), connectionsModel);
    engine.rootContext()->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
    auto *networkMapController = new NetworkMapController(nullptr);
    engine.rootContext()->setContextProperty(QStringLiteral("NetworkMapController"), networkMapController);
    return {connectionsModel, networkMapController};
}

// The rule check's log: the terminal, since the log file is a running client's.
class RuleCheckLog final : public Log::Writer {
public:
    void write(int, const std::string &text) override { std::cerr << text << '\n'; }
    void flush() override { std::cerr.flush(); }
};

// The rule file's check: it reads the file and nothing else, so it runs beside a running client
// (before the single-instance guard) and touches neither the data directory, the settings nor
// the log file a running client writes. The finding goes to standard output and into a box
// (through the platform's box, so that a scenario answers it and a headless run is not held up
// by a box nobody sees); the exit code says whether the file is sound.
int runRuleCheck(int &argc, char **argv, const CommandLineInterface &cli)
{
    // Over a terminal without a desktop (ssh, a build machine) Qt would abort for want of a
    // display before the check ran; the finding still comes, on standard output alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::useWidgetMessageBoxes();
    // With "logging" the check's log lines (each datacenter it cannot know, the outcome) go to
    // standard error.
    if (CommandLineInterface::isLoggingEnabled())
        Log::create()->addWriter(std::make_shared<RuleCheckLog>());
    const std::string result = check_rules_file(cli.verify_proxy_rule);
    log_info(result, true);
    const bool sound = result == "Success";
    std::cout << result << std::endl;
    std::string text = result;
    if (result == "Exception opening/reading file")
        text = QObject::tr("Cannot read the rule file \"%1\": it does not exist, is a folder, is larger than 16 MiB "
                           "or may not be read.")
                   .arg(QString::fromStdString(cli.verify_proxy_rule))
                   .toStdString();
    platform::get<platform::MessageBox>()->show(QObject::tr("Verify proxy rule file").toStdString(), text,
                                                sound ? platform::MessageBoxIcon::Information
                                                      : platform::MessageBoxIcon::Warning,
                                                platform::MessageBoxButtons::Ok);
    return sound ? 0 : 1;
}

// Loads the root component; its handler finds the windows while load() runs. The report of a
// failure, when the root or a component it needs did not load.
std::optional<std::string> loadRootComponent(QQmlApplicationEngine *engine, QuorvanApp &app)
{
    QObject::connect(engine, &QQmlApplicationEngine::objectCreated, &app,
                     [engine](QObject *object, const QUrl &url) { onRootObjectCreated(engine, object, url); });
    const QUrl url(QString::fromLatin1(rootComponentUrl));
    engine->load(url);
    std::optional<QUrl> failedRoot = takeRootLoadFailure();
    if (!failedRoot && engine->rootObjects().isEmpty())
        failedRoot = url;
    if (!failedRoot)
        return std::nullopt;
    return reportRootLoadFailure(*engine, *failedRoot);
}

} // namespace

void applyStoredHighDpiSetting(const QDir &dataDirectory)
{
    // A first start has no store yet, and this early read must not be what creates it.
    if (!QFileInfo::exists(dataDirectory.filePath(QStringLiteral("storage.db"))))
        return;
    DiskStorage storage;
    QString ignored;
    if (storage.open(dataDirectory, ignored) && storage.general.enable_high_dpi.value().toBool())
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

int runClient(int argc, char **argv)
{
    // Everything the client and its crash handler write (settings, log, reports, keys, caches,
    // Qt's own caches) is the user's alone.
    platform::restrictNewFilesToOwner();
    // Before any thread or socket: each relayed TCP connection takes three descriptors (the
    // game's, the bridge's and the record of its owner's check), so a session's usual 1,024 would
    // leave a thousand games at once mostly reset.
    const platform::OpenFilesLimit openFiles = platform::raiseOpenFilesLimit();

    // 1-2. Version and command line ("version" prints and ends the process in there).
    const std::string version = versionString();
    CommandLineInterface cli(argc, argv);
    if (CommandLineInterface::has(cli::verifyProxyRule))
        return runRuleCheck(argc, argv, cli);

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

    // The system's trust anchors take the engine's first web-service client tens of
    // milliseconds to read, in the sign-in's path: read beside the interface's loading, they
    // are ready when it asks.
    QThreadPool::globalInstance()->start([] { didezerura::quorvan_prepare_trust_anchors(); });

    // The stored scaling choice, while the application object does not exist yet.
    applyStoredHighDpiSetting(dataDirectory);

    // 5-6. Priority and the C library's random seed.
    const std::optional<std::string> priorityError = raiseProcessPriority();
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // 7. The application object.
    QuorvanApp app(argc, argv, &cli);
    QuorvanApp::setInstance(&app);
    platform::useWidgetMessageBoxes();
    TerminationSignals::quitOnTermination(&app, [&app] { app.stopOnRequest(); });

    // 8. System description.
    const QString system = systemDescription();

    // 9-11. Logging, as the command line asks.
    std::shared_ptr<Log> log;
    if (!startLogging(cli, dataDirectory, system, log)) {
        QuorvanApp::setInstance(nullptr);
        return 1;
    }

    // 12. Engine log forwarding and the start lines.
    if (log) {
        installEngineLogForwarders();
        writeStartLines(argc, argv, version, system);
        log_info(platform::describeOpenFilesLimit(openFiles, 3));
        if (priorityError)
            log_warning(*priorityError + "; going on at the current priority");
    }

    // 13. WMI, and its repair when it does not answer and the user agrees.
    WmiRepair().check_and_repair();

    // 14-16. The settings store, and crash reporting, which keeps its switch there.
    DiskStorage *storage = openStorage(app, dataDirectory);
    if (!storage) {
        QuorvanApp::setInstance(nullptr);
        return 1;
    }

    // 17. The application core. Once the event loop runs: the update check, then the engine host;
    // a host that cannot start leaves the window up with the reason.
    app.init(storage);
    app.scheduleUpdateCheck();

    // 18. Identity of the application, Qt's message handler, the engine's version.
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    QCoreApplication::setApplicationName(QStringLiteral("quorvan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/quorvan/content/assets/images/icons/logo.svg")));
    installQtMessageHandler();
    log_info("didezerura version: " + app.engineVersion());

    // 19. Environment for the QML engine.
    qputenv("QML_DISABLE_DISK_CACHE", "0");
    qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");
    installFontSubstitutions();
    applyInterfaceFont(currentLanguage().locale);

    // 20. The QML engine.
    auto *engine = new QQmlApplicationEngine;
    // The window's faces and direction follow Qt.uiLanguage from its first frame.
    engine->setUiLanguage(currentLanguage().locale);
    engine->addImportPath(QString::fromLatin1(qmlModulesImportPath));
    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);

    // 22-23. Network access and image providers.
    CustomNetworkAccessManagerFactory networkAccessFactory;
    engine->setNetworkAccessManagerFactory(&networkAccessFactory);
    addImageProviders(*engine);

    // 24. Context properties.
    const ContextObjects contextObjects = setContextProperties(*engine, app);

    // 25. The types outside the module "quorvan".
    const QString uncreatableReason = QStringLiteral("This component cannot be created by QML");
    registerStartupQmlTypes(uncreatableReason);

    // 26-27. The root component.
    if (const std::optional<std::string> failure = loadRootComponent(engine, app)) {
        delete engine;
        contextObjects.destroy();
        QuorvanApp::setInstance(nullptr);
        throw std::runtime_error(*failure);
    }
    qmlRootLoaded = true;

    // 28. The graphics back-end in use.
    logGraphicsBackend();

    // 29. The event loop, unless the session asked the client to end while it started (a box
    // of the start-up was up, say): then straight to the teardown.
    int result = 0;
    if (!TerminationSignals::requested()) {
        TerminationSignals::mainLoopStarting();
        result = QApplication::exec();
    }
    log_debug("QApplication::exec returned");
    QCoreApplication::processEvents();

    // 30. Teardown.
    delete engine;
    contextObjects.destroy();
    QuorvanApp::setInstance(nullptr);
    log.reset();
    return result;
}
