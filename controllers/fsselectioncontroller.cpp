/*
 * Shows the final servers offered for an app, filtered by continent and text and sorted by ping.
 * loadServers checks its input, clears the old list, builds a new model behind the filter model
 * and starts a thread that works out a ping for each server from the network map. The thread hands
 * its results to applyPings on the GUI thread, which updates the model and sorts it. pinging_
 * marks a pass as current and also cancels it, while the number in pass_ tells the results of one
 * pass from those of another. reset stops the thread before it takes the model apart.
 */
#include "fsselectioncontroller.h"

#include "app/controllerservices.h"
#include "apps/app.h"
#include "core/appservices.h"
#include "core/guithread.h"
#include "core/log.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "engine/networkmapcontroller.h"
#include "models/fslistmodel.h"
#include "storage/continentcodes.h"

#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <exception>

using didezerura::FinalServerID;
using didezerura::QUORVAN_CONTINENT;

namespace {

// The position here is the index into continentFlags_, and it also sets the order of the list for
// QML. Continent 4, for example, has index 2.
constexpr std::array<QUORVAN_CONTINENT, 6> continentOrder{1, 2, 4, 8, 16, 32};

std::size_t continentIndex(QUORVAN_CONTINENT continent)
{
    const auto found = std::find(continentOrder.begin(), continentOrder.end(), continent);
    if (found == continentOrder.end()) {
        log_error_fmt(boost::format("Invalid continent: %1%") % int(continent));
        return 0;
    }
    return static_cast<std::size_t>(found - continentOrder.begin());
}

} // namespace

void FsSelectionController::ServersFilterModel::setContinentFilter(QUORVAN_CONTINENT continent)
{
    if (continent == continentFilter_)
        return;
    continentFilter_ = continent;
    invalidateFilter();
    invalidate();
}

void FsSelectionController::ServersFilterModel::setTextFilter(const QString &text)
{
    if (text == textFilter_)
        return;
    textFilter_ = text;
    invalidateFilter();
    invalidate();
}

bool FsSelectionController::ServersFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // A filter of 0 lets every continent through. Both filters must accept a row: with continent 4
    // and the text "mil", "Milan 2" stays and "Rome 1" goes.
    if (continentFilter_ != 0 && index.data(FsListModel::RawContinent).toInt() != continentFilter_)
        return false;
    if (!textFilter_.isEmpty() && !index.data(Qt::DisplayRole).toString().contains(textFilter_, Qt::CaseInsensitive))
        return false;
    return true;
}

bool FsSelectionController::ServersFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Pings 0, 20 and 12 sort as 12, 20, 0. Two servers without a ping count as equal, since
    // neither is less than the other, which keeps the order consistent as sorting requires.
    const int a = left.data(sortRole()).toInt();
    const int b = right.data(sortRole()).toInt();
    // A server without a ping (0, shown as "-") goes after the measured ones: first, the
    // servers that no route reaches would stand above the best ones of the list.
    if (a == 0 || b == 0)
        return a != 0 && b == 0;
    return a < b;
}

FsSelectionController::FsSelectionController(QObject *parent)
    : QObject(parent), serversFilterModel_(new ServersFilterModel(this))
{
}

FsSelectionController::~FsSelectionController()
{
    stopPingsThread();
}

QString FsSelectionController::selectedContinent() const
{
    return QString::fromStdString(continentToCode(serversFilterModel_->continentFilter()));
}

void FsSelectionController::setSelectedContinent(const QString &val)
{
    // An unknown code gives 0 and so removes the continent filter; it is logged, while an empty
    // code is the normal way to ask for that.
    const QUORVAN_CONTINENT continent = continentFromCode(val.toStdString());
    if (continent == 0 && !val.isEmpty())
        qDebug().noquote() << QStringLiteral("Bad region code: %1").arg(val);
    serversFilterModel_->setContinentFilter(continent);
    // The value signalled is worked out from the filter, so after an unknown code it is not the
    // text that was passed in.
    Q_EMIT selectedContinentChanged(selectedContinent());
}

void FsSelectionController::resetSelectedContinent()
{
    if (!selectedContinent().isEmpty())
        setProperty("selectedContinent", QString());
}

void FsSelectionController::setServersFilter(const QString &val)
{
    serversFilterModel_->setTextFilter(val);
    Q_EMIT serversFilterChanged(val);
}

void FsSelectionController::resetServersFilter()
{
    if (!serversFilter().isEmpty())
        setProperty("serversFilter", QString());
}

bool FsSelectionController::loadServers(App *app, const std::vector<FinalServerID> &ids)
{
    if (!app)
        return false;
    AppServices *services = ControllerServices::instance()->appServices();
    const std::shared_ptr<NetworkMap> map = services ? services->networkMap() : nullptr;
    if (!map)
        return false;
    // Comes after the checks, so a call that returns false leaves the list on screen as it was.
    reset();
    std::vector<FsListModel::Row> rows;
    for (const FinalServerID id : ids) {
        auto server = map->find_final_server(id);
        // An id that the map does not know is left out. The list may therefore end up empty, and
        // the result is still true.
        if (!server)
            continue;
        // The continent has to be read before the next line moves server away. The ping of 0 there
        // stands for "not measured yet".
        continentFlags_[continentIndex(server->continent)] = true;
        rows.push_back({std::move(server), 0});
    }
    model_ = new FsListModel(std::move(rows), this);
    serversFilterModel_->setSourceModel(model_);
    updateContinents();
    if (model_->rowCount() > 0)
        startPingsThread(app, ids);
    return true;
}

void FsSelectionController::reset()
{
    // First, so that no pass is running while the model and the flags are taken apart.
    stopPingsThread();
    if (model_) {
        // The model is deleted later, from the event loop, so it is still alive when the filter
        // model lets go of it below.
        model_->deleteLater();
        model_ = nullptr;
    }
    serversFilterModel_->setSourceModel(nullptr);
    setServersFilter(QString());
    continentFlags_ = {};
    if (!continents_.isEmpty()) {
        continents_ = QJsonArray();
        Q_EMIT continentsChanged(continents_);
    }
}

bool FsSelectionController::isContinentAvailable(const QString &regionCode) const
{
    const QUORVAN_CONTINENT continent = continentFromCode(regionCode.toStdString());
    // The test for 0 comes first because 0 is not in continentOrder and has no index.
    return continent != 0 && continentFlags_[continentIndex(continent)];
}

void FsSelectionController::startPingsThread(const App *app, const std::vector<FinalServerID> &ids)
{
    // pinging_ stays true after a pass has finished, until stopPingsThread joins its thread. Going
    // on here would assign to a std::thread that is still joinable, which ends the program.
    if (pinging_.exchange(true))
        return;
    AppServices *services = ControllerServices::instance()->appServices();
    std::shared_ptr<NetworkMap> map = services ? services->networkMap() : nullptr;
    // What the thread needs from app is copied here, on the calling thread, so the thread does not
    // depend on app staying alive.
    PingRequest request;
    request.target = app->engine_app_id();
    request.preferLocalBridges = app->prefer_local_bridges();
    request.preferIpv6Routes = app->prefer_ipv6_routes();
    // The number of routes to ask for is the larger need of the two protocols. With 2 + 1 routes
    // for TCP and 1 + 4 for UDP, routeCount is 5; a protocol that the app does not support counts
    // as 0.
    const int tcpSum =
        app->supports_tcp() ? app->tcp_routes_for_tcp_connection() + app->udp_routes_for_tcp_connection() : 0;
    const int udpSum =
        app->supports_udp() ? app->tcp_routes_for_udp_connection() + app->udp_routes_for_udp_connection() : 0;
    request.routeCount = static_cast<std::size_t>(std::max(tcpSum, udpSum));
    if (const NetworkMapController *mapController = NetworkMapController::instance())
        request.analyzedContinents = mapController->analyzed_continents;

    const std::uint64_t pass = ++pass_;
    // The thread holds its own reference to the map, so the map lives until the pass is over even
    // if the services replace it. It uses this as well, which is why the destructor joins it.
    pingThread_ = std::thread([this, map = std::move(map), request, ids, pass] {
        try {
            if (!map)
                return;
            QHash<FinalServerID, int> pings;
            const auto started = std::chrono::steady_clock::now();
            for (const FinalServerID id : ids) {
                // Checked before each server, so stopping waits for one server's routes at most
                // and not for the whole list.
                if (!pinging_.load())
                    return;
                const auto routes = map->get_best_routes(request.target, id, routeQueryPort, request.preferLocalBridges,
                                                         request.preferIpv6Routes, request.routeCount);
                // A server without a ping gets no entry. For an id that is listed twice, the first
                // ping counts.
                if (const auto ping = map->best_route_ping(routes, id, request.analyzedContinents);
                    ping && !pings.contains(id))
                    pings.insert(id, *ping);
            }
            if (!pinging_.load())
                return;
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            log_debug_fmt(boost::format("Getting FSs pings took %1% ms") % elapsed.count());
            runInGuiThread(this, [this, pass, pings] { applyPings(pass, pings); });
        } catch (const std::exception &error) {
            log_error(std::string("Final-server ping pass failed: ") + error.what());
        }
    });
}

void FsSelectionController::stopPingsThread()
{
    // An earlier value of false means that no pass was started since the last stop, so there is
    // nothing to join. Clearing the flag before the join is what makes the loop in the thread end
    // early.
    if (!pinging_.exchange(false))
        return;
    if (pingThread_.joinable())
        pingThread_.join();
}

void FsSelectionController::applyPings(std::uint64_t pass, const QHash<FinalServerID, int> &pings)
{
    // Results can still be queued when their pass is stopped. If pass 1 is stopped and pass 2
    // started, pinging_ is true again, and only the number shows that the results of pass 1 belong
    // to an older list.
    if (pass != pass_ || !pinging_.load() || !model_)
        return;
    model_->updatePings(pings);
    // The role is set before sorting because lessThan reads its values through sortRole().
    serversFilterModel_->setSortRole(FsListModel::RawPing);
    serversFilterModel_->sort(0, Qt::AscendingOrder);
    serversFilterModel_->invalidate();
}

void FsSelectionController::updateContinents()
{
    QJsonArray list;
    for (std::size_t i = 0; i < continentOrder.size(); ++i)
        if (continentFlags_[i])
            list.append(QJsonObject{
                {QStringLiteral("regionCode"), QString::fromStdString(continentToCode(continentOrder[i]))}});
    // Compared first, so QML does not rebuild its list of continents when nothing has changed.
    if (list != continents_) {
        continents_ = list;
        Q_EMIT continentsChanged(continents_);
    }
}

void FsSelectionController::loadMockedData()
{
    reset();
    std::vector<FsListModel::Row> rows{{std::make_shared<FinalServer>(1, QStringLiteral("Rome 1"), 4), 12},
                                       {std::make_shared<FinalServer>(2, QStringLiteral("Milan 2"), 4), 20},
                                       {std::make_shared<FinalServer>(3, QStringLiteral("SaoPaulo 3"), 2), 57}};
    model_ = new FsListModel(std::move(rows), this);
    serversFilterModel_->setSourceModel(model_);
    // The flags are set by hand to match the rows above, which use continents 4 and 2. The pings
    // are fixed too, so no thread is started.
    continentFlags_[continentIndex(2)] = true;
    continentFlags_[continentIndex(4)] = true;
    updateContinents();
}
