#include "networkinterfacesmodel.h"

#include "capture/addressconversions.h"
#include "core/appservices.h"
#include "core/log.h"
#include "didezerura/multiinternet.h"
#include "engine/clientbase.h"
#include "engine/networkmapcontroller.h"
#include "network/ipinfo.h"
#include "network/localaddresses.h"
#include "storage/diskstorage.h"
#include "system/wmiconnection.h"

#include <QNetworkInterface>
#include <QPointer>
#include <QTimer>

#include <boost/format.hpp>

#include <algorithm>
#include <exception>

void NetworkInterface::setUseInMultiInternet(bool value)
{
    if (useInMultiInternet == value)
        return;
    useInMultiInternet = value;
    Q_EMIT useInMultiInternetChanged(value);
}

// What one discovery carries from its start to its end.
struct NetworkInterfacesModel::Discovery {
    bool defer_routes_ping = false;
    std::vector<std::shared_ptr<NetworkInterface>> found;
    std::vector<std::shared_ptr<NetworkInterface>> previous;
    // Multi-internet was switched off while the discovery could not be stopped.
    bool cleared = false;
};

NetworkInterfacesModel::NetworkInterfacesModel(QObject *parent) : QObject(parent), seams_(defaultSeams())
{
    qRegisterMetaType<std::shared_ptr<NetworkInterface>>();
}

NetworkInterfacesModel::~NetworkInterfacesModel() = default;

NetworkInterfacesModel::Seams NetworkInterfacesModel::defaultSeams()
{
    Seams seams;
    seams.interfaces = [] {
        std::vector<SystemInterface> result;
        for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
            SystemInterface entry{iface.index(),
                                  iface.name(),
                                  iface.humanReadableName(),
                                  iface.hardwareAddress(),
                                  static_cast<int>(iface.flags()),
                                  {}};
            for (const QNetworkAddressEntry &address : iface.addressEntries())
                entry.addresses.append(address.ip());
            result.push_back(std::move(entry));
        }
        return result;
    };
    seams.temporaryAddresses = [] { return temporaryIpv6Addresses(); };
    seams.adapterName = [](int index) {
        WmiConnection wmi(L"ROOT\\CIMV2");
        return QString::fromStdWString(wmi.query_string(
            L"SELECT Name FROM Win32_NetworkAdapter WHERE InterfaceIndex=" + std::to_wstring(index), L"Name"));
    };
    seams.startLookup = [](QObject *parent, const QHostAddress &address, std::function<void()> connected,
                           std::function<void(bool, const LookupResult &)> finished) -> QObject * {
        IpInfo *lookup = IpInfo::start(parent, address);
        if (!lookup)
            return nullptr;
        QObject::connect(lookup, &IpInfo::connected, parent, [connected] { connected(); });
        QObject::connect(lookup, &IpInfo::finished, parent, [lookup, finished](bool success) {
            finished(success, LookupResult{lookup->viaIPv6, lookup->ip, lookup->isp});
        });
        return lookup;
    };
    seams.handOver = [](std::vector<std::shared_ptr<didezerura::NetworkInterface>> list) {
        AppServices *services = AppServices::instance();
        const std::shared_ptr<ClientBase> client = services ? services->clientBase() : nullptr;
        if (!client) {
            log_error("Multi-internet: cannot copy interfaces, client base undefined");
            return;
        }
        try {
            client->wait_for([list = std::move(list)]() mutable { apply_interfaces(std::move(list)); });
        } catch (const std::exception &e) {
            log_error(std::string("Multi-internet: cannot copy interfaces: ") + e.what());
        }
    };
    seams.networkMapExists = [] { return NetworkMapController::instance() != nullptr; };
    seams.pingRoutes = [](RoutesOptimizationReason reason) {
        if (NetworkMapController *controller = NetworkMapController::instance())
            controller->schedule_ping_for_explicit_optimization(reason, {}, 1);
    };
    seams.readChoice = [] {
        AppServices *services = AppServices::instance();
        return services && services->storage() ? services->storage()->replication.mac_addrs.value().toString()
                                               : QString();
    };
    seams.writeChoice = [](const QString &value) {
        if (AppServices *services = AppServices::instance(); services && services->storage())
            services->storage()->replication.mac_addrs.set_value(value);
    };
    return seams;
}

void NetworkInterfacesModel::setSeams(Seams seams)
{
    const Seams defaults = defaultSeams();
    auto keep = [](auto &given, const auto &fallback) {
        if (!given)
            given = fallback;
    };
    keep(seams.interfaces, defaults.interfaces);
    keep(seams.temporaryAddresses, defaults.temporaryAddresses);
    keep(seams.adapterName, defaults.adapterName);
    keep(seams.startLookup, defaults.startLookup);
    keep(seams.handOver, defaults.handOver);
    keep(seams.networkMapExists, defaults.networkMapExists);
    keep(seams.pingRoutes, defaults.pingRoutes);
    keep(seams.readChoice, defaults.readChoice);
    keep(seams.writeChoice, defaults.writeChoice);
    seams_ = std::move(seams);
}

namespace {
constexpr int WinpkFilterMethod = 0;

bool sameAddress(const boost::asio::ip::address &a, const boost::asio::ip::address &b)
{
    if (a.is_v4() != b.is_v4())
        return false;
    if (a.is_v4())
        return a.to_v4() == b.to_v4();
    return a.to_v6().to_bytes() == b.to_v6().to_bytes() && a.to_v6().scope_id() == b.to_v6().scope_id();
}
} // namespace

bool NetworkInterfacesModel::discover(bool defer_routes_ping_, bool enable_found_)
{
    if (AppServices *services = AppServices::instance()) {
        const std::optional<int> method = services->packetRedirectionMethod();
        if (method && *method == WinpkFilterMethod) {
            log_debug("Multi-internet discovery is disabled for Legacy NDIS driver");
            return false;
        }
    }
    if (discovery_timer && discovery_timer->isActive()) {
        log_debug("Multi-internet discovery is already in progress");
        return true;
    }

    auto discovery = std::make_shared<Discovery>();
    defer_routes_ping = defer_routes_ping_;
    discovery->defer_routes_ping = defer_routes_ping_;
    discovery->previous = std::move(interfaces_);
    interfaces_.clear();

    QStringList chosen = seams_.readChoice().split(QLatin1Char(','), Qt::SkipEmptyParts);

    log_debug("Multi-internet discovery started");
    enable_found = enable_found_;

    std::unordered_set<QString> temporary;
    try {
        temporary = seams_.temporaryAddresses();
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Could not determine random IPv6 addresses: %1%") % e.what());
    }

    for (const SystemInterface &system : seams_.interfaces()) {
        auto iface = make_shared_qobject<NetworkInterface>();
        const bool isChosen = chosen.contains(system.hardwareAddress);
        log_debug_fmt(boost::format("Multi-internet: checking network interface: #%1% | %2% | %3% | %4% | %5% | %6%")
                      % system.index % system.name.toStdString() % system.hardwareAddress.toStdString()
                      % system.humanReadableName.toStdString() % system.flags % (isChosen ? 1 : 0));
        if (system.index == 0) {
            log_warning("... skip network interface because index is not defined");
            continue;
        }
        for (const QHostAddress &address : system.addresses) {
            if (address.isLoopback())
                continue;
            const auto protocol = address.protocol();
            if (protocol != QAbstractSocket::IPv4Protocol && protocol != QAbstractSocket::IPv6Protocol)
                continue;
            if (address.isLinkLocal()) {
                log_debug_fmt(boost::format("Ignore link-local IP address %1% for network interface #%2%")
                              % address.toString().toStdString() % system.index);
                continue;
            }
            if (protocol == QAbstractSocket::IPv6Protocol && temporary.count(address.toString())) {
                log_debug_fmt(boost::format("Ignore temporary IPv6 address %1% for network interface #%2%")
                              % address.toString().toStdString() % system.index);
                continue;
            }
            std::string error;
            const auto [converted, ok] = to_ipv4(address, &error);
            if (!ok) {
                log_error_fmt(boost::format("Cannot convert QHostAddress '%1%' to Boost.ASIO-address: %2%")
                              % address.toString().toStdString() % error);
                continue;
            }
            if (iface->addresses.empty()) {
                iface->id = system.index;
                iface->index = system.index;
                iface->hardwareAddress = system.hardwareAddress;
                iface->name = system.humanReadableName;
                iface->setUseInMultiInternet(isChosen);
            }
            iface->addresses.push_back({converted, false});
            log_debug_fmt(boost::format("Found IP for network interface #%1%: %2%") % system.index
                          % converted.to_string());

            std::weak_ptr<NetworkInterface> weak = iface;
            auto lookupHolder = std::make_shared<QPointer<QObject>>();
            QObject *lookup = seams_.startLookup(
                this, address,
                [weak, converted = converted] {
                    const auto target = weak.lock();
                    if (!target)
                        return;
                    for (InterfaceAddress &entry : target->addresses) {
                        if (sameAddress(entry.address, converted)) {
                            log_debug_fmt(boost::format("Network interface #%1% has access to Internet via %2%")
                                          % target->index % converted.to_string());
                            entry.hasInternetAccess = true;
                            break;
                        }
                    }
                },
                [weak, lookupHolder](bool success, const LookupResult &result) {
                    if (const auto target = weak.lock(); success && target) {
                        (result.viaIPv6 ? target->publicIPv6 : target->publicIPv4) = result.ip;
                        target->isp = result.isp;
                    }
                    if (*lookupHolder)
                        (*lookupHolder)->deleteLater();
                });
            if (!lookup)
                continue;
            *lookupHolder = lookup;
            connect(this, &NetworkInterfacesModel::finished, lookup, &QObject::deleteLater);
        }
        discovery->found.push_back(std::move(iface));
    }

    if (!discovery_timer) {
        discovery_timer = new QTimer(this);
        discovery_timer->setSingleShot(true);
    }
    connect(
        discovery_timer, &QTimer::timeout, this, [this, discovery] { finish_discovery(discovery); },
        Qt::SingleShotConnection);
    running_discovery = discovery;
    discovery_timer->start(discoveryTime);
    return true;
}

bool NetworkInterfacesModel::stop()
{
    if (discovery_timer && discovery_timer->isActive() && defer_routes_ping)
        return false;
    if (discovery_timer) {
        delete discovery_timer; // takes the pending end of the discovery with it
        discovery_timer = nullptr;
    }
    return true;
}

void NetworkInterfacesModel::clear()
{
    if (!stop()) {
        // The deferred discovery still ends, but must not bring back what was switched off.
        if (const auto discovery = running_discovery.lock())
            discovery->cleared = true;
    }
    interfaces_.clear();
    copy_interfaces();
}

void NetworkInterfacesModel::add_found_interface(const std::shared_ptr<NetworkInterface> &iface)
{
    const bool reached = std::any_of(iface->addresses.begin(), iface->addresses.end(),
                                     [](const InterfaceAddress &a) { return a.hasInternetAccess; });
    if (!reached)
        return;
    try {
        iface->device = seams_.adapterName(iface->index);
    } catch (const std::exception &e) {
        log_error_fmt(boost::format("Cannot fill description for network interface #%1%: %2%") % iface->index
                      % e.what());
    }
    if (enable_found)
        iface->setUseInMultiInternet(true);
    interfaces_.push_back(iface);
    Q_EMIT interfaceFound(iface);
}

void NetworkInterfacesModel::finish_discovery(const std::shared_ptr<Discovery> &discovery)
{
    if (discovery->cleared) {
        // Switched off meanwhile: the engine gets the empty set the switch asked for.
        interfaces_.clear();
        copy_interfaces();
        defer_routes_ping = false;
        log_debug("Multi-internet discovery finished");
        Q_EMIT finished();
        return;
    }

    for (const auto &iface : discovery->found)
        add_found_interface(iface);

    if (interfaces_.empty()) {
        log_warning("No interfaces available for multi-internet");
    } else if (std::none_of(interfaces_.begin(), interfaces_.end(),
                            [](const auto &i) { return i->useInMultiInternet; })) {
        log_info("No multi-internet interface was enabled, enabling all");
        for (const auto &iface : interfaces_)
            iface->setUseInMultiInternet(true);
        enable_found = true;
    }
    if (enable_found)
        seams_.writeChoice(enabled_hardware_addresses());

    bool changed = discovery->previous.size() != interfaces_.size();
    for (std::size_t i = 0; !changed && i < interfaces_.size(); ++i)
        changed = discovery->previous[i]->index != interfaces_[i]->index
                  || discovery->previous[i]->useInMultiInternet != interfaces_[i]->useInMultiInternet;

    if (enable_found || discovery->defer_routes_ping || changed)
        copy_interfaces();

    defer_routes_ping = false;
    log_debug("Multi-internet discovery finished");
    Q_EMIT finished();

    if (!seams_.networkMapExists()) {
        log_error("Network map controller is not defined.");
        return;
    }
    for (const auto &iface : interfaces_)
        iface->routesPinged = true;
    if (discovery->defer_routes_ping)
        log_debug("Omit pinging routes after discover, because it must be done later.");
    else if (changed)
        seams_.pingRoutes(RoutesOptimizationReason::MultiInternetEnabled);
    else
        log_debug("Multi-internet interfaces not changed, avoid pinging routes");
}

void NetworkInterfacesModel::copy_interfaces()
{
    std::vector<std::shared_ptr<didezerura::NetworkInterface>> list;
    for (const auto &iface : interfaces_) {
        if (!iface->useInMultiInternet)
            continue;
        std::optional<boost::asio::ip::address_v4> v4;
        std::optional<boost::asio::ip::address_v6> v6;
        for (const InterfaceAddress &entry : iface->addresses) {
            if (!entry.hasInternetAccess)
                continue;
            if (entry.address.is_v4())
                v4 = entry.address.to_v4();
            else
                v6 = entry.address.to_v6();
        }
        if (!v4 && !v6)
            continue;
        auto record = std::make_shared<didezerura::NetworkInterface>(iface->id);
        if (v4)
            record->ipv4 = v4->to_bytes();
        if (v6) {
            record->ipv6 = v6->to_bytes();
            record->ipv6_scope_id = v6->scope_id();
        }
        list.push_back(std::move(record));
    }
    seams_.handOver(std::move(list));
}

void NetworkInterfacesModel::apply_interfaces(std::vector<std::shared_ptr<didezerura::NetworkInterface>> interfaces)
{
    log_debug_fmt(boost::format("Use %1% interfaces for multi-internet") % interfaces.size());
    if (const didezerura::Error error = didezerura::set_multi_internet_interfaces(interfaces))
        log_error("Cannot set Multi-Internet interfaces: " + error.text());
}

std::shared_ptr<NetworkInterface> NetworkInterfacesModel::find_interface(const QString &hardware_address) const
{
    for (const auto &iface : interfaces_)
        if (iface->hardwareAddress == hardware_address)
            return iface;
    return nullptr;
}

bool NetworkInterfacesModel::ask_for_ping()
{
    if (!seams_.networkMapExists()) {
        log_error("Network map controller is not defined.");
        return false;
    }
    seams_.pingRoutes(RoutesOptimizationReason::MultiInternetInterfaceChanged);
    return true;
}

bool NetworkInterfacesModel::set_interface_enabled(const QString &hardware_address, bool enabled)
{
    const auto iface = find_interface(hardware_address);
    if (!iface)
        return false;
    if (iface->useInMultiInternet == enabled)
        return true;
    log_debug_fmt(boost::format("Multi-internet interface changed: %1%, enabled=%2%") % hardware_address.toStdString()
                  % (enabled ? 1 : 0));
    iface->setUseInMultiInternet(enabled);
    copy_interfaces();
    seams_.writeChoice(enabled_hardware_addresses());

    if (enabled) {
        if (!iface->routesPinged) {
            if (!ask_for_ping())
                return false;
            iface->routesPinged = true;
        }
        return true;
    }
    if (std::any_of(interfaces_.begin(), interfaces_.end(), [](const auto &i) { return i->useInMultiInternet; }))
        return true;
    if (pinged_without_interfaces)
        return true;
    if (!ask_for_ping())
        return false;
    pinged_without_interfaces = true;
    return true;
}

QStringList NetworkInterfacesModel::enabled_interface_names() const
{
    QStringList names;
    for (const auto &iface : interfaces_)
        if (iface->useInMultiInternet)
            names.append(iface->name);
    return names;
}

QString NetworkInterfacesModel::enabled_hardware_addresses() const
{
    QStringList addresses;
    for (const auto &iface : interfaces_)
        if (iface->useInMultiInternet && !iface->hardwareAddress.isEmpty())
            addresses.append(iface->hardwareAddress);
    return addresses.join(QLatin1Char(','));
}
