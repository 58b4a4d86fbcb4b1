#include "gamerequestcontroller.h"

#include "app/controllerservices.h"
#include "app/processiconimageprovider.h"
#include "core/appservices.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "models/gamerequestmodel.h"
#include "proxy/winpkfilterthread.h"
#include "ramoptimizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

#include <zip.h>

#include <mutex>
#include <stdexcept>
#include <vector>

#ifndef QUORVAN_GAME_REQUEST_PASSWORD
#error "QUORVAN_GAME_REQUEST_PASSWORD: the build's password of game-request archives"
#endif

namespace {

const QString saveErrorTitle = QStringLiteral("Cannot save the request");

std::mutex sourceMutex;
GameRequestController::PacketThreadSource &packetThreadSource()
{
    static GameRequestController::PacketThreadSource source;
    return source;
}

// Without a source set, the running application's proxy run.
std::shared_ptr<WinpkFilterThread> runningPacketThread()
{
    {
        std::lock_guard lock(sourceMutex);
        if (packetThreadSource())
            return packetThreadSource()();
    }
    return ControllerServices::instance()->winpkFilterThread();
}

void showError(const QString &title, const QString &text)
{
    if (AppServices *app = ControllerServices::instance()->appServices())
        app->showError(title, text);
    else
        log_error_fmt(boost::format("Error: %1% - %2%") % title.toStdString() % text.toStdString());
}

QString addressText(const boost::asio::ip::address &address)
{
    return QString::fromStdString(address.to_string());
}

// An open archive that is thrown away unless it was closed complete: a failed save never
// replaces a file that was there, nor leaves a partial, perhaps readable, archive.
class Archive {
public:
    explicit Archive(const QString &path)
    {
        int error = 0;
        archive_ = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive_)
            throw std::runtime_error("Cannot create an archive, error " + std::to_string(error));
    }
    ~Archive()
    {
        if (archive_)
            zip_discard(archive_);
    }
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    void add(const QString &file, const QByteArray &password)
    {
        zip_source_t *source = zip_source_file(archive_, QFile::encodeName(file).constData(), 0, 0);
        if (!source)
            throw std::runtime_error("Cannot create a file source: error " + std::to_string(errorCode()));
        const zip_int64_t index = zip_file_add(archive_, QFileInfo(file).fileName().toUtf8().constData(), source, 0);
        if (index < 0) {
            zip_source_free(source);
            throw std::runtime_error("Cannot add file to the archive: error " + std::to_string(errorCode()));
        }
        if (zip_file_set_encryption(archive_, static_cast<zip_uint64_t>(index), ZIP_EM_AES_128, password.constData())
            != 0)
            throw std::runtime_error("Cannot encrypt the file in the archive: error " + std::to_string(errorCode()));
    }

    void close()
    {
        if (zip_close(archive_) != 0)
            throw std::runtime_error("Cannot write the archive: error " + std::to_string(errorCode()));
        archive_ = nullptr;
    }

private:
    int errorCode() const { return zip_error_code_zip(zip_get_error(archive_)); }

    zip_t *archive_ = nullptr;
};

} // namespace

GameRequestController::GameRequestController(QObject *parent)
    : QObject(parent), archivePassword(QString::fromLatin1(
                           QUORVAN_PROTECTED_LITERAL(0x6d29b4e81f7c03a5ull, QUORVAN_GAME_REQUEST_PASSWORD))),
      model_(new GameRequestModel(this)), proxy_(new QSortFilterProxyModel(this))
{
    proxy_->setSourceModel(model_);
    proxy_->setFilterKeyColumn(0);
    if (const auto thread = runningPacketThread()) {
        model_->captureEnabled = thread->packet_notifications_on();
        attachPacketThread(thread);
    }
    // Each later run's thread takes the capture switch as it starts.
    if (ControllerEvents *events = ControllerServices::instance()->controllerEvents())
        connect(events, &ControllerEvents::packetThreadAboutToStart, this, &GameRequestController::attachPacketThread);
}

GameRequestController::~GameRequestController() = default;

void GameRequestController::setPacketThreadSource(PacketThreadSource source)
{
    std::lock_guard lock(sourceMutex);
    packetThreadSource() = std::move(source);
}

bool GameRequestController::enabled() const
{
    return model_->captureEnabled;
}

QString GameRequestController::filter() const
{
    return proxy_->filterRegularExpression().pattern();
}

QObject *GameRequestController::model() const
{
    return proxy_;
}

QObject *GameRequestController::sourceModel() const
{
    return model_;
}

void GameRequestController::attachPacketThread(std::shared_ptr<WinpkFilterThread> thread)
{
    if (!thread)
        return;
    connect(thread.get(), &WinpkFilterThread::outbound_packet_intercepted, model_, &GameRequestModel::onOutboundPacket);
    connect(thread.get(), &WinpkFilterThread::inbound_packet_intercepted, model_, &GameRequestModel::onInboundPacket);
    thread->set_packet_notifications_enabled(model_->captureEnabled);
}

void GameRequestController::setEnabled(bool val)
{
    if (val == model_->captureEnabled)
        return;
    if (const auto thread = runningPacketThread())
        thread->set_packet_notifications_enabled(val);
    log_debug_fmt(boost::format("[GameRequest] is %1%") % (val ? "enabled" : "disabled"));
    model_->captureEnabled = val;
    Q_EMIT enabledChanged(val);
    if (!val)
        model_->clear();
}

void GameRequestController::resetEnabled()
{
    if (enabled())
        setProperty("enabled", false);
}

void GameRequestController::setFilter(const QString &val)
{
    proxy_->setFilterFixedString(val);
    Q_EMIT filterChanged(val);
}

void GameRequestController::resetFilter()
{
    if (!filter().isEmpty())
        setProperty("filter", QString());
}

QString GameRequestController::localFilePath(const QUrl &url) const
{
    return RamOptimizer::pathFromUrl(url);
}

void GameRequestController::loadMockedData()
{
    model_->loadMockedData();
}

QString GameRequestController::portServiceName(std::uint16_t port)
{
    switch (port) {
    case 53: return QStringLiteral("domain");
    case 80: return QStringLiteral("http");
    case 443: return QStringLiteral("https");
    case 1900: return QStringLiteral("ssdp");
    default: return {};
    }
}

QString GameRequestController::writeReportHtml(const QDateTime &timestamp, const QString &officialName,
                                               const QString &unofficialName) const
{
    QString html =
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"><html><head><title>Request ")
        + timestamp.toString(Qt::ISODateWithMs).replace(QLatin1Char('T'), QLatin1Char(' ')).toHtmlEscaped()
        + QStringLiteral("</title></head><body>");
    html +=
        QStringLiteral("<p>Official Application Name: <b>") + officialName.toHtmlEscaped() + QStringLiteral("</b></p>");
    if (!unofficialName.isEmpty())
        html += QStringLiteral("<p>Unofficial Game Name: <b>") + unofficialName.toHtmlEscaped()
                + QStringLiteral("</b></p>");
    html += QStringLiteral(
        "<table border=\"1\" cellpadding=\"5\"><tr bgcolor=\"E0E0E0\"><th></th><th>Process Name</th><th>Process ID</th>"
        "<th>Protocol</th><th>Local Port</th><th>Local Address</th><th>Remote Port</th><th>Remote Port Name</th>"
        "<th>Remote Address</th><th>Received Bytes</th><th>Sent Bytes</th><th>Received Packets</th><th>Sent Packets</th>"
        "<th>Detected</th></tr>");
    const auto cell = [](const QString &value) {
        return QStringLiteral("<td nowrap>") + value.toHtmlEscaped() + QStringLiteral("</td>");
    };
    for (int row = 0; row < model_->rowCount(); ++row) {
        const GameRequestModel::ProxyConn *conn = nullptr;
        const GameRequestModel::Item *item = model_->itemAt(row, &conn);
        if (!item || !conn || !item->checked)
            continue;
        const QString protocol = conn->protocol == 6    ? QStringLiteral("TCP")
                                 : conn->protocol == 17 ? QStringLiteral("UDP")
                                                        : QString();
        const QString version = conn->dst_address.is_v4()   ? QStringLiteral("IPv4")
                                : conn->dst_address.is_v6() ? QStringLiteral("IPv6")
                                                            : QString();
        html += QStringLiteral("<tr><td nowrap><img src=\"") + QStringLiteral("pid_%1.png").arg(item->pid)
                + QStringLiteral("\" height=16px></td>");
        html += cell(item->name) + cell(QString::number(item->pid)) + cell(protocol + QLatin1Char(' ') + version)
                + cell(QString::number(conn->src_port)) + cell(addressText(conn->src_address))
                + cell(QString::number(conn->dst_port)) + cell(portServiceName(conn->dst_port))
                + cell(addressText(conn->dst_address)) + cell(QString::number(item->receivedBytes))
                + cell(QString::number(item->sentBytes)) + cell(QString::number(item->receivedPackets))
                + cell(QString::number(item->sentPackets)) + cell(item->detected);
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<br><p><small><i>Created in ")
            + (QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion())
                  .toHtmlEscaped()
            + QStringLiteral("</i></small></p></body></html>");
    return html;
}

bool GameRequestController::saveZip(const QString &save_path, const QString &official_application_name,
                                    const QString &unofficial_server_name)
{
    if (save_path.isEmpty() || official_application_name.isEmpty()) {
        log_error("[GameRequest] Empty app name or path");
        return false;
    }
    // Checked before anything is written: an archive that cannot be encrypted is never made.
    if (!zip_encryption_method_supported(ZIP_EM_AES_128, 1)) {
        showError(saveErrorTitle, QStringLiteral("This build cannot encrypt archives"));
        return false;
    }
    if (archivePassword.isEmpty()) {
        showError(saveErrorTitle, QStringLiteral("No archive password is configured"));
        return false;
    }
    const QDateTime timestamp = QDateTime::currentDateTime();
    // The random tail gives two saves within one millisecond a folder each, so neither fails.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quorvan_request__")
                       + timestamp.toString(QStringLiteral("yyyy_MM_dd__hh_mm_ss_zzz")) + QStringLiteral("_XXXXXX"));
    if (!work.isValid()) {
        showError(QStringLiteral("Save error"), QStringLiteral("Cannot create temporary directory to save the report"));
        return false;
    }
    QStringList files;

    // A process icon needs the GUI; without one the report goes alone.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        ProcessIconImageProvider icons;
        QSet<std::uint32_t> done;
        for (int row = 0; row < model_->rowCount(); ++row) {
            const GameRequestModel::Item *item = model_->itemAt(row);
            if (!item || !item->checked || done.contains(item->pid))
                continue;
            QSize size;
            const QPixmap pixmap =
                icons.requestPixmap(QStringLiteral("%1/%2").arg(item->pid).arg(item->name), &size, QSize());
            if (pixmap.isNull())
                continue;
            const QString file = work.filePath(QStringLiteral("pid_%1.png").arg(item->pid));
            if (!pixmap.save(file, "PNG")) {
                log_error("Cannot save icon for the report");
                return false;
            }
            files << file;
            done.insert(item->pid);
        }
    }

    const QString reportFile = work.filePath(QStringLiteral("report.htm"));
    QFile report(reportFile);
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showError(QStringLiteral("New Game Request"), QStringLiteral("Cannot create the report file"));
        return false;
    }
    report.write(writeReportHtml(timestamp, official_application_name, unofficial_server_name).toUtf8());
    report.close();
    files << reportFile;

    const QString absolute = QDir(save_path).absolutePath();
    try {
        Archive archive(absolute);
        const QByteArray password = archivePassword.toUtf8();
        for (const QString &file : std::as_const(files))
            archive.add(file, password);
        archive.close();
    } catch (const std::exception &error) {
        showError(saveErrorTitle, QString::fromStdString(error.what()));
        return false;
    }
    log_debug("[GameRequest] Created a new request: " + absolute.toStdString());
    return true;
}
