#pragma once

#include "didezerura/types.h"

#include <QAbstractListModel>
#include <QHash>

#include <memory>
#include <vector>

class App;
class FinalServer;

namespace didezerura {
// Found by argument-dependent look-up, so that QHash takes final-server ids as keys.
inline std::size_t qHash(const FinalServerID &id, std::size_t seed = 0) noexcept
{
    return ::qHash(id.value, seed);
}
} // namespace didezerura

// One game's final servers with the best route ping of each, for the final-server choice.
// GUI thread only.
class FsListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum ModelRoles {
        Id = Qt::UserRole,
        Ping,
        CountryCode,
        RawPing,
        RawContinent,
        IsUpdatePingButton,
    };
    Q_ENUM(ModelRoles)

    struct Row {
        std::shared_ptr<FinalServer> server;
        // Milliseconds; 0 while there is none.
        int ping = 0;
    };

    explicit FsListModel(std::vector<Row> rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows whose server the map names take its ping; the others keep theirs.
    void updatePings(const QHash<didezerura::FinalServerID, int> &pings);
    // Asks the network map for the best route ping of every row that has none yet.
    void updateRoutePings(App *app);

    const std::vector<Row> &rows() const { return rows_; }

private:
    std::vector<Row> rows_;
    QHash<int, QByteArray> roleNames_;
};
