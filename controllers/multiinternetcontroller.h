#pragma once

#include "app/asynccontroller.h"
#include "models/gamepagenetworkinterfacesmodel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

class NetworkInterfacesModel;

// QML singleton that chooses and orders the internet connections: lists the interfaces that
// discovery found by priority, switches multi-internet and single interfaces, sets interface
// metrics from the user's order and renews the addresses.
class MultiInternetController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enableMultiInternet READ enableMultiInternet WRITE setEnableMultiInternet RESET
                   resetEnableMultiInternet NOTIFY enableMultiInternetChanged)
    Q_PROPERTY(bool ipAddressRenewNeeded READ ipAddressRenewNeeded WRITE setIpAddressRenewNeeded NOTIFY
                   ipAddressRenewNeededChanged)
    Q_PROPERTY(
        GamePageNetworkInterfacesModel *gamePageNetworkInterfacesModel READ gamePageNetworkInterfacesModel CONSTANT)
    Q_PROPERTY(QJsonArray networkInterfacesModel READ networkInterfacesModel NOTIFY networkInterfacesModelChanged)

public:
    // What the controller uses of the application object, which registers it once it made its
    // interface models.
    struct Application {
        NetworkInterfacesModel *interfaces = nullptr;
        GamePageNetworkInterfacesModel *gamePageInterfaces = nullptr;
        // The multi-internet switch; false when it did not change.
        std::function<bool(bool)> enableMultiInternet;
        std::function<bool()> multiInternetEnabled;
        // Emits enableMultiInternetChanged(bool) on every real change of the switch.
        QObject *switchNotifier = nullptr;
    };
    static void setApplication(const Application &application);

    // The QML engine's constructor: the registered application.
    explicit MultiInternetController(QObject *parent = nullptr);
    MultiInternetController(const Application &application, QObject *parent);
    ~MultiInternetController() override;

    bool enableMultiInternet() const;
    bool ipAddressRenewNeeded() const { return ipAddressRenewNeeded_; }
    void setIpAddressRenewNeeded(bool value);
    GamePageNetworkInterfacesModel *gamePageNetworkInterfacesModel() const { return application.gamePageInterfaces; }
    QJsonArray networkInterfacesModel() const { return networkInterfacesModel_; }

    Q_INVOKABLE void enableNetworkInterface(const QString &hardware_address, bool enable);
    Q_INVOKABLE bool setNetworkInterfacesPriorities(const QVariantMap &priorities);
    Q_INVOKABLE void renewIpAddresses();
    Q_INVOKABLE void restartInterfacesDiscovery();
    Q_INVOKABLE void stopInterfacesDiscovery();
    Q_INVOKABLE QStringList getEnabledInterfaces();

    struct InterfaceMetric {
        std::uint32_t metric = 0;
        std::wstring guid;
    };
    using MetricTable = std::unordered_map<std::int32_t, InterfaceMetric>;
    static MetricTable read_interface_metrics();
    // family 2 (IPv4) or 23 (IPv6); false only when the new metric was refused.
    static bool set_interface_metric(int family, std::uint32_t index, std::uint32_t metric);

public Q_SLOTS:
    void setEnableMultiInternet(bool val);
    void resetEnableMultiInternet();

Q_SIGNALS:
    void enableMultiInternetChanged(bool value);
    void networkInterfacesModelChanged(QJsonArray value);
    void ipAddressRenewNeededChanged(bool value);
    void finished();

private:
    void update_interfaces_model();

    Application application;
    bool ipAddressRenewNeeded_ = false;
    bool renewalInProgress = false;
    QJsonArray networkInterfacesModel_;
};
