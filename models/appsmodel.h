#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QJsonObject>
#include <QList>

#include <cstdint>

class App;
class AppsRegistry;

// Every game of the apps registry, one row each, for the games lists (through their filter
// models). Kept across sign-ins; refilled after each. GUI thread only.
class AppsModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)

public:
    enum ModelRoles {
        Id = Qt::UserRole + 1,
        Name,
        Category,
        Tags,
        Icon,
        CreatedAt,
        Enabled,
        GamePing,
    };
    Q_ENUM(ModelRoles)

    explicit AppsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Switches the row's game on or off; true when the game reached the asked state.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    bool hasEnabledApps() const { return hasEnabledApps_; }

    void resetApps(const AppsRegistry &registry);
    // The game was enabled or disabled.
    void updateApp(const App *app);

    Q_INVOKABLE void loadMockedData() {}

Q_SIGNALS:
    void hasEnabledAppsChanged(bool value);

private:
    void addApp(const App *app);
    void setHasEnabledApps(bool value);

    QList<QJsonObject> rows_;
    QHash<int, QByteArray> roleNames_;
    QHash<std::int32_t, int> rowOfId_;
    QList<std::int32_t> enabled_;
    bool hasEnabledApps_ = false;
};
