#include "multiinternetcontroller.h"

#include "app/controllerservices.h"
#include "core/appservices.h"
#include "core/log.h"
#include "core/whenfinished.h"
#include "models/gamepagenetworkinterfacesmodel.h"
#include "models/networkinterfacesmodel.h"
#include "platform/commandrunner.h"
#include "platform/ipinterfaces.h"
#include "platform/systemfolders.h"
#include "system/registrykey.h"

#include <QFuture>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <boost/format.hpp>

#include <algorithm>
#include <mutex>

namespace {
std::mutex applicationMutex;
MultiInternetController::Application registeredApplication;

constexpr std::uint32_t MissingMetric = 25;
const std::wstring InterfacesKey = L"System\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\";
} // namespace

void MultiInternetController::setApplication(const Application &application)
{
    std::lock_guard lock(applicationMutex);
    registeredApplication = application;
}

namespace {
// The application a controller made by the QML engine works with: the registered one, else the
// running application object's own models and switch.
MultiInternetController::Application currentApplication()
{
    {
        std::lock_guard lock(applicationMutex);
        if (registeredApplication.interfaces)
            return registeredApplication;
    }
    MultiInternetController::Application application;
    ControllerServices *app = ControllerServices::instance();
    AppServices *services = app->appServices();
    if (!app->controllerEvents() || !services)
        return application;
    application.interfaces = app->interfacesModel();
    application.gamePageInterfaces = app->gamePageInterfacesModel();
    application.enableMultiInternet = [app](bool on) { return app->enableMultiInternet(on); };
    application.multiInternetEnabled = [services] { return services->multiInternetEnabled(); };
    application.switchNotifier = app->controllerEvents();
    return application;
}
} // namespace

MultiInternetController::MultiInternetController(QObject *parent)
    : MultiInternetController(currentApplication(), parent)
{
}

MultiInternetController::MultiInternetController(const Application &application_, QObject *parent)
    : AsyncController(parent), application(application_)
{
    if (application.interfaces) {
        connect(application.interfaces, &NetworkInterfacesModel::interfaceFound, this,
                [](const std::shared_ptr<NetworkInterface> &iface) {
                    log_debug_fmt(boost::format("Multi-internet interface found: %1% (%2%), enabled=%3%")
                                  % iface->hardwareAddress.toStdString() % iface->name.toStdString()
                                  % (iface->useInMultiInternet ? 1 : 0));
                });
        connect(application.interfaces, &NetworkInterfacesModel::finished, this, [this] {
            update_interfaces_model();
            Q_EMIT finished();
        });
    }
    if (application.switchNotifier)
        connect(application.switchNotifier, SIGNAL(enableMultiInternetChanged(bool)), this,
                SIGNAL(enableMultiInternetChanged(bool)));
}

// Its setters run on pool threads: none may outlive the members they write.
MultiInternetController::~MultiInternetController()
{
    finishPendingWrites();
}

bool MultiInternetController::enableMultiInternet() const
{
    return application.multiInternetEnabled && application.multiInternetEnabled();
}

void MultiInternetController::setEnableMultiInternet(bool val)
{
    // The switch starts or clears discovery, which lives on the interface thread: a write
    // through asyncSetProperty arrives on a pool thread and is handed over (not waited for,
    // so that a controller going away never waits on a thread that waits on it).
    if (thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(
            this, [this, val] { setEnableMultiInternet(val); }, Qt::QueuedConnection);
        return;
    }
    if (application.enableMultiInternet)
        application.enableMultiInternet(val);
}

void MultiInternetController::resetEnableMultiInternet()
{
    if (enableMultiInternet())
        setProperty("enableMultiInternet", false);
}

void MultiInternetController::setIpAddressRenewNeeded(bool value)
{
    if (ipAddressRenewNeeded_ == value)
        return;
    ipAddressRenewNeeded_ = value;
    Q_EMIT ipAddressRenewNeededChanged(value);
}

void MultiInternetController::enableNetworkInterface(const QString &hardware_address, bool enable)
{
    if (application.interfaces)
        application.interfaces->set_interface_enabled(hardware_address, enable);
    update_interfaces_model();
}

QStringList MultiInternetController::getEnabledInterfaces()
{
    if (!enableMultiInternet() || !application.interfaces)
        return {};
    return application.interfaces->enabled_interface_names();
}

void MultiInternetController::restartInterfacesDiscovery()
{
    if (!application.interfaces)
        return;
    application.interfaces->stop();
    application.interfaces->discover(false, false);
}

void MultiInternetController::stopInterfacesDiscovery()
{
    if (application.interfaces)
        application.interfaces->stop();
}

void MultiInternetController::update_interfaces_model()
{
    const MetricTable metrics = read_interface_metrics();
    struct Rank {
        std::size_t position;
        std::int32_t index;
        std::uint32_t metric;
    };
    std::vector<Rank> ranks;
    static const std::vector<std::shared_ptr<NetworkInterface>> none;
    const auto &interfaces = application.interfaces ? application.interfaces->interfaces() : none;
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        const auto it = metrics.find(interfaces[i]->index);
        ranks.push_back({i, interfaces[i]->index, it == metrics.end() ? MissingMetric : it->second.metric});
    }
    std::stable_sort(ranks.begin(), ranks.end(), [](const Rank &a, const Rank &b) {
        return a.metric != b.metric ? a.metric < b.metric : a.index < b.index;
    });
    QJsonArray array;
    int priority = 0;
    for (const Rank &rank : ranks) {
        const NetworkInterface &iface = *interfaces[rank.position];
        QString ipv4, ipv6;
        for (const InterfaceAddress &entry : iface.addresses) {
            if (entry.address.is_v4() && ipv4.isEmpty())
                ipv4 = QString::fromStdString(entry.address.to_string());
            if (entry.address.is_v6() && ipv6.isEmpty())
                ipv6 = QString::fromStdString(entry.address.to_string());
        }
        array.append(QJsonObject{
            {"index", iface.index},
            {"name", iface.name},
            {"device", iface.device},
            {"macAddress", iface.hardwareAddress},
            {"enabled", iface.useInMultiInternet},
            {"publicIPv4", iface.publicIPv4},
            {"publicIPv6", iface.publicIPv6},
            {"isp", iface.isp},
            {"metric", static_cast<qint64>(rank.metric)},
            {"priority", ++priority},
            {"ipv4", ipv4},
            {"ipv6", ipv6},
        });
    }
    networkInterfacesModel_ = array;
    Q_EMIT networkInterfacesModelChanged(networkInterfacesModel_);
}

MultiInternetController::MetricTable MultiInternetController::read_interface_metrics()
{
    MetricTable table;
    std::vector<platform::IpInterfaceEntry> rows;
    if (const std::uint32_t code = platform::get<platform::IpInterfaces>()->table(platform::AfInet, rows); code != 0) {
        log_error_fmt(boost::format("Getting interfaces metrics failed: %1%") % code);
        return table;
    }
    for (const auto &row : rows)
        table.emplace(static_cast<std::int32_t>(row.index), InterfaceMetric{row.metric, row.guid});
    return table;
}

bool MultiInternetController::set_interface_metric(int family, std::uint32_t index, std::uint32_t metric)
{
    const auto table = platform::get<platform::IpInterfaces>();
    platform::IpInterfaceEntry entry;
    entry.family = family;
    entry.index = index;
    if (table->getEntry(entry) != 0)
        return true; // no entry for this family: nothing to set
    entry.useAutomaticMetric = false;
    entry.metric = metric;
    if (family == platform::AfInet)
        entry.sitePrefixLength = 0;
    if (const std::uint32_t code = table->setEntry(entry); code != 0) {
        log_error_fmt(boost::format("Setting interface #%1% (#%2%) metric to %3% failed: %4%") % index
                      % (family == platform::AfInet ? "IPv4" : "IPv6") % metric % code);
        return false;
    }
    return true;
}

bool MultiInternetController::setNetworkInterfacesPriorities(const QVariantMap &priorities)
{
    static const std::vector<std::shared_ptr<NetworkInterface>> none;
    const auto &interfaces = application.interfaces ? application.interfaces->interfaces() : none;
    std::vector<qlonglong> working(interfaces.size(), 0);
    for (auto it = priorities.constBegin(); it != priorities.constEnd(); ++it) {
        bool ok = false;
        const qlonglong priority = it.value().toLongLong(&ok);
        if (!ok || priority <= 0) {
            log_error_fmt(boost::format("Invalid interface priority for %1%: %2%") % it.key().toStdString()
                          % it.value().toString().toStdString());
            return false;
        }
        const auto found = std::find_if(interfaces.begin(), interfaces.end(),
                                        [&](const auto &iface) { return iface->hardwareAddress == it.key(); });
        if (found == interfaces.end()) {
            log_error_fmt(boost::format("Interface with mac address %1% not found") % it.key().toStdString());
            return false;
        }
        working[static_cast<std::size_t>(found - interfaces.begin())] = priority;
    }
    if (std::find(working.begin(), working.end(), 0) != working.end()) {
        log_error("Not all the interfaces priorities have been specified");
        return false;
    }

    const int previousTop =
        networkInterfacesModel_.isEmpty() ? -1 : networkInterfacesModel_.first().toObject().value("index").toInt(-1);
    const MetricTable metrics = read_interface_metrics();
    bool renewal = false;
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        const NetworkInterface &iface = *interfaces[i];
        const auto metric = static_cast<std::uint32_t>(working[i] + 9);
        if (working[i] == 1 && iface.index != previousTop)
            renewal = true;
        log_debug_fmt(boost::format("Set interface %1% (#%2%) metric to %3%") % iface.name.toStdString() % iface.index
                      % metric);
        const auto index = static_cast<std::uint32_t>(iface.index);
        if (!set_interface_metric(platform::AfInet, index, metric)
            || !set_interface_metric(platform::AfInet6, index, metric)) {
            update_interfaces_model();
            return false;
        }
        bool persisted = false;
        if (const auto it = metrics.find(iface.index); it != metrics.end() && !it->second.guid.empty()) {
            RegistryKey key;
            if (key.open(RegistryRoot::LocalMachine, InterfacesKey + it->second.guid, true, RegistryView::View64)) {
                try {
                    key.set_dword(L"InterfaceMetric", metric);
                    persisted = true;
                } catch (const std::exception &e) {
                    log_error_fmt(boost::format("Interface registry set failed: %1%") % e.what());
                }
            } else {
                log_error("Interface registry open failed");
            }
        }
        if (!persisted)
            log_error_fmt(boost::format("Cannot persist interface %1% (#%2%) priority across reboots")
                          % iface.name.toStdString() % iface.index);
    }
    ipAddressRenewNeeded_ = renewal;
    Q_EMIT ipAddressRenewNeededChanged(renewal);
    update_interfaces_model();
    return true;
}

namespace {
struct RenewalResult {
    bool ok = true;
    std::string failure;
};

// The tool from the system folder, not whatever a search path finds first.
RenewalResult runIpconfig()
{
    std::string program = "ipconfig.exe";
    if (const auto folder = platform::get<platform::SystemFolders>()->systemDirectory())
        program = QString::fromStdWString(*folder + L"\\ipconfig.exe").toStdString();
    const auto runner = platform::get<platform::CommandRunner>();
    for (const char *step : {"/release", "/renew"}) {
        const platform::CommandResult result = runner->run(program, {step}, std::chrono::minutes(2));
        if (!result.started || result.timedOut || result.exitCode != 0)
            return {false, (boost::format("ipconfig %1% %2%") % step
                            % (!result.started   ? std::string("did not start")
                               : result.timedOut ? std::string("timed out")
                                                 : "exited with " + std::to_string(result.exitCode)))
                               .str()};
    }
    return {};
}
} // namespace

void MultiInternetController::renewIpAddresses()
{
    if (renewalInProgress)
        return;
    log_debug("Renewing IP addresses");
    renewalInProgress = true;
    auto future = QtConcurrent::run(QThreadPool::globalInstance(), [] {
        try {
            return runIpconfig();
        } catch (const std::exception &e) {
            return RenewalResult{false, e.what()};
        }
    });
    whenFinished(this, future, [this](const RenewalResult &result) {
        renewalInProgress = false;
        // A run that failed renewed nothing: the prompt to renew stays, or the user would take
        // the old addresses for new ones.
        if (!result.ok) {
            log_error_fmt(boost::format("Renewing IP addresses failed: %1%") % result.failure);
            return;
        }
        ipAddressRenewNeeded_ = false;
        Q_EMIT ipAddressRenewNeededChanged(false);
    });
}
