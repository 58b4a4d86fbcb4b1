#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

class QTimer;
enum class RoutesOptimizationReason : int;
namespace didezerura {
struct NetworkInterface;
}

// Deletes through deleteLater: the object may still be handling one of its own signals.
template <class T, class... Args>
std::shared_ptr<T> make_shared_qobject(Args &&...args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T *object) { object->deleteLater(); });
}

// One local address of an interface and whether the internet was reached from it.
struct InterfaceAddress {
    boost::asio::ip::address address; // IPv6 with scope 0
    bool hasInternetAccess = false;
};

// One internet connection of the machine. Always held by std::shared_ptr.
class NetworkInterface final : public QObject {
    Q_OBJECT

public:
    std::int32_t id = 0;
    std::int32_t index = 0;
    QString name;
    QString device;
    QString hardwareAddress;
    QString publicIPv4;
    QString publicIPv6;
    QString isp;
    bool routesPinged = false;
    std::vector<InterfaceAddress> addresses;
    bool useInMultiInternet = false;

    void setUseInMultiInternet(bool value);

Q_SIGNALS:
    void useInMultiInternetChanged(bool value);
};

Q_DECLARE_METATYPE(std::shared_ptr<NetworkInterface>)

// The machine's internet connections for multi-internet: finds them by reaching the lookup
// service from every usable local address, keeps those that reached it after a fixed wait,
// remembers which the user put in use ("mac_addrs") and hands that set to the engine. GUI
// thread only.
class NetworkInterfacesModel final : public QObject {
    Q_OBJECT

public:
    // One interface as the system lists it.
    struct SystemInterface {
        int index = 0;
        QString name; // the system's internal name
        QString humanReadableName;
        QString hardwareAddress;
        int flags = 0;
        QList<QHostAddress> addresses;
    };

    // The public-IP lookup's outcome that the model keeps.
    struct LookupResult {
        bool viaIPv6 = false;
        QString ip;
        QString isp;
    };

    // What the model reaches of the system, the engine and the network map; each has a real
    // default, and tests replace them.
    struct Seams {
        std::function<std::vector<SystemInterface>()> interfaces;
        // Text forms (as QHostAddress writes them) of the temporary IPv6 addresses; throws
        // std::runtime_error when they cannot be read.
        std::function<std::unordered_set<QString>()> temporaryAddresses;
        // The adapter's name for a system interface index; empty when none; throws on failure.
        std::function<QString(int index)> adapterName;
        // Starts a lookup bound to the address; null when it cannot bind. `connected` and
        // `finished` are called from the lookup's own signals.
        std::function<QObject *(QObject *parent, const QHostAddress &address, std::function<void()> connected,
                                std::function<void(bool success, const LookupResult &result)> finished)>
            startLookup;
        // Hands the set to the engine host (on its thread, waited for).
        std::function<void(std::vector<std::shared_ptr<didezerura::NetworkInterface>>)> handOver;
        // Whether a network map controller exists, and asking it for a routes ping.
        std::function<bool()> networkMapExists;
        std::function<void(RoutesOptimizationReason reason)> pingRoutes;
        // The stored choice ("mac_addrs").
        std::function<QString()> readChoice;
        std::function<void(const QString &)> writeChoice;
    };

    explicit NetworkInterfacesModel(QObject *parent = nullptr);
    ~NetworkInterfacesModel() override;

    static Seams defaultSeams();
    // Replaces the seams a test sets (empty members keep the defaults).
    void setSeams(Seams seams);

    // How long a discovery waits for the lookups; tests scale it.
    std::chrono::milliseconds discoveryTime{5000};

    bool discover(bool defer_routes_ping, bool enable_found);
    bool stop();
    void clear();
    bool set_interface_enabled(const QString &hardware_address, bool enabled);
    QStringList enabled_interface_names() const;
    QString enabled_hardware_addresses() const;
    const std::vector<std::shared_ptr<NetworkInterface>> &interfaces() const { return interfaces_; }
    void copy_interfaces();

    // Runs on the engine's thread.
    static void apply_interfaces(std::vector<std::shared_ptr<didezerura::NetworkInterface>> interfaces);

Q_SIGNALS:
    void interfaceFound(std::shared_ptr<NetworkInterface> iface);
    void finished();

private:
    struct Discovery;
    void finish_discovery(const std::shared_ptr<Discovery> &discovery);
    void add_found_interface(const std::shared_ptr<NetworkInterface> &iface);
    bool ask_for_ping();
    std::shared_ptr<NetworkInterface> find_interface(const QString &hardware_address) const;

    Seams seams_;
    std::vector<std::shared_ptr<NetworkInterface>> interfaces_;
    bool enable_found = false;
    bool defer_routes_ping = false;
    bool pinged_without_interfaces = false;
    QTimer *discovery_timer = nullptr;
    // The discovery that runs now, if any.
    std::weak_ptr<Discovery> running_discovery;
};
