/*
 * Runs a staged speed test over HTTP: configuration, server lists, server choice by latency, then
 * a download and an upload, each a short pre-test followed by the timed test. Stages start one
 * another from replies and timers, and state_ tells callbacks whether their stage is still
 * running. Transfers gather bytes in transfer_, which a sampling timer turns into speeds and
 * trimmedMean into one figure. With bufferbloat on, a TCP pinger also measures latency, first idle
 * and then during both timed tests. testResult_ collects the figures and goes out with finished.
 */
#include "speedtest.h"

#include "core/log.h"
#include "core/protectedliteral.h"
#include "platform/hostlookup.h"
#include "platform/tcpacknowledged.h"
#include "probetargets.h"
#include "tcppinger.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int documentTimeoutMs = 5000;
constexpr int retryDelayMs = 500;
constexpr int maxPasses = 4;
constexpr int maxProbesInFlight = 4;
// Counts answers, not probes, so servers that fail do not use up a pass.
constexpr int answersPerPass = 30;
constexpr int baselineMs = 5000;
constexpr int pacingMs = 100;
constexpr int bufferbloatPingTimeoutMs = 500;
constexpr int samplingMs = 100;
// Must stay in ascending order: chooseDownloadSize walks it from the back and takes the first size
// that fits.
constexpr int fileSizes[] = {350, 500, 750, 1000, 1500, 2000, 3000, 3500, 4000};

// Gives 0 when no HTTP response came at all, for example after a refused connection, so 0 in the
// log means that the request failed below HTTP.
int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Uses the steady clock, so a change of the system time cannot bend a measurement. Parts of a
// millisecond are cut off, which is why callers have to deal with 0.
qint64 msSince(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

QJsonArray toArray(const std::vector<float> &values)
{
    QJsonArray array;
    for (const float value : values)
        array.append(static_cast<double>(value));
    return array;
}

// Keeps its own copy of the name, since the reader's view of it lasts only until the next token.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString attribute(const QString &key) const { return attributes.value(key).toString(); }
    bool hasAttribute(const QString &key) const { return attributes.hasAttribute(key); }
};

// Every element of the document at any depth, in document order; none when the document is
// not well-formed XML.
std::vector<Element> elementsOf(const QByteArray &body)
{
    std::vector<Element> elements;
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            elements.push_back({reader.name().toString(), reader.attributes()});
    }
    if (reader.hasError())
        elements.clear();
    return elements;
}

// The one element of that name, or none when there is none or more than one.
const Element *single(const std::vector<Element> &elements, const QString &name)
{
    const Element *found = nullptr;
    for (const Element &element : elements) {
        if (element.name != name)
            continue;
        if (found)
            return nullptr;
        found = &element;
    }
    return found;
}

// Text that is no number, and also "nan" or "inf", becomes 0. A NaN coordinate would give a NaN
// distance, and sorting servers by that has no defined order.
double number(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace

QString Speedtest::Server::describe() const
{
    QString text;
    QTextStream stream(&text);
    stream << "#" << id << " " << name << " (" << country << ") - " << latency << " ms (" << distance << " km)";
    stream.flush();
    return text;
}

QJsonObject Speedtest::Result::toJson() const
{
    // Volumes are kept in bytes and reported in MiB: 5242880 bytes become 5. Speeds are already in
    // megabits per second and pass through unchanged.
    constexpr float mebibyte = 1.0f / (1024.0f * 1024.0f);
    QJsonObject json{
        {QStringLiteral("isp"), config.isp},
        {QStringLiteral("ip"), config.ip},
        {QStringLiteral("serverName"), server.name},
        {QStringLiteral("serverCountry"), server.country},
        {QStringLiteral("serverDistance"), server.distance},
        {QStringLiteral("downloadSpeed"), static_cast<double>(downloadSpeed)},
        {QStringLiteral("downloadVolume"), static_cast<double>(downloadVolume * mebibyte)},
        {QStringLiteral("downloadSamples"), toArray(downloadSamples)},
        {QStringLiteral("uploadSpeed"), static_cast<double>(uploadSpeed)},
        {QStringLiteral("uploadVolume"), static_cast<double>(uploadVolume * mebibyte)},
        {QStringLiteral("uploadSamples"), toArray(uploadSamples)},
    };
    // The section is left out altogether when the latency measurement did not run to its end, so a
    // reader can tell that from an empty grade.
    if (hasBufferbloat) {
        json.insert(QStringLiteral("bufferbloat"),
                    QJsonObject{{QStringLiteral("grade"), grade},
                                {QStringLiteral("noloadRtt"), noloadRtt},
                                {QStringLiteral("noloadJitter"), static_cast<double>(noloadJitter)},
                                {QStringLiteral("downloadRtt"), downloadRtt},
                                {QStringLiteral("downloadJitter"), static_cast<double>(downloadJitter)},
                                {QStringLiteral("uploadRtt"), uploadRtt},
                                {QStringLiteral("uploadJitter"), static_cast<double>(uploadJitter)}});
    }
    return json;
}

// Bufferbloat needs both transfers: bufferbloatGrade compares the idle latency with one figure
// from each, and returns no grade if one is 0. Asking for it with either duration at 0 therefore
// turns it off.
Speedtest::Speedtest(int downloadSeconds, int uploadSeconds, bool bufferbloat, QObject *parent)
    : DiagnosticTest(parent), network_(new QNetworkAccessManager(this)), uploadSeconds_(uploadSeconds),
      downloadSeconds_(downloadSeconds), bufferbloatEnabled_(downloadSeconds > 0 && uploadSeconds > 0 && bufferbloat)
{
    // A static initialiser runs once per process, so the types are registered on the first
    // Speedtest and not again for later ones.
    static const int registered = [] {
        qRegisterMetaType<Speedtest::Config>("Speedtest::Config");
        qRegisterMetaType<Speedtest::Server>("Speedtest::Server");
        return 0;
    }();
    Q_UNUSED(registered);
    // Cleans up however the test ends, by its own last stage or from outside. Setting Done makes
    // the state checks turn away replies still on the way, and the direct connection has this
    // finished by the time the emit returns. A host lookup is aborted only while lookupId_ holds
    // one.
    connect(
        this, &DiagnosticTest::finished, this,
        [this] {
            if (state_ != State::Done)
                setState(State::Done);
            if (lookupId_ != -1) {
                platform::get<platform::HostLookup>()->abort(lookupId_);
                lookupId_ = -1;
            }
            if (bufferbloat_)
                bufferbloat_->active = false;
        },
        Qt::DirectConnection);
}

Speedtest::~Speedtest() = default;

// Setting the state it already has emits nothing, so listeners see each change once.
void Speedtest::setState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    Q_EMIT stateChanged(state);
}

// Adds a changing number to the query so that caches on the way do not answer for the server.
// onStart must have filled userAgent_ first.
QNetworkRequest Speedtest::makeRequest(const QString &url, int timeoutMs) const
{
    QUrl address(url, QUrl::TolerantMode);
    // Microseconds, not milliseconds times a thousand: two requests of one millisecond must
    // not share a number.
    const qint64 micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // A query already in the address is kept and the number goes behind it: "a=1" becomes
    // "a=1&x=...".
    const QString query = address.hasQuery() ? address.query() + QLatin1Char('&') : QString();
    address.setQuery(QStringLiteral("%1x=%2").arg(query).arg(micros * 2));
    QNetworkRequest request(address);
    // Callers pass 0 for the default of 2500 ms. Qt's transfer timeout runs while no bytes move,
    // so it does not limit a long transfer that keeps going.
    request.setTransferTimeout(timeoutMs > 0 ? timeoutMs : 2500);
    request.setRawHeader("User-Agent", userAgent_.toUtf8());
    return request;
}

// Averages what is left after dropping the first skipFirst values in time order, and then the
// lowest and highest in sorted order. With 100 values, 0.1 and 5, the five highest go, m is 95,
// the nine lowest go, and the mean covers 86 values. Fewer than eight values are averaged whole,
// and an empty list gives 0.
float Speedtest::trimmedMean(const std::vector<float> &values, float dropLowFraction, int dropHigh, int skipFirst)
{
    std::vector<float> rest;
    // If the skip would leave nothing, it is dropped: with 10 to skip, 10 values are all used,
    // while 11 leave one.
    const std::size_t skip = values.size() > static_cast<std::size_t>(std::max(skipFirst, 0))
                                 ? static_cast<std::size_t>(std::max(skipFirst, 0))
                                 : 0;
    rest.assign(values.begin() + static_cast<std::ptrdiff_t>(skip), values.end());
    if (rest.empty() || dropLowFraction >= 1.0f)
        return 0.0f;
    std::sort(rest.begin(), rest.end());
    const int n = static_cast<int>(rest.size());
    int first = 0;
    int end = n;
    if (n >= 8 && n > dropHigh && dropLowFraction > 0) {
        const int m = n - dropHigh;
        // At least two low values go once trimming applies: 8 values with 0.1 and nothing dropped
        // at the top would otherwise lose none.
        first = std::max(2, static_cast<int>(static_cast<float>(m) * dropLowFraction));
        end = m;
    }
    if (first >= end)
        return 0.0f;
    float sum = 0;
    for (int i = first; i < end; ++i)
        sum += rest[static_cast<std::size_t>(i)];
    return sum / static_cast<float>(end - first);
}

// Distance in kilometres by the haversine formula, with the angles in degrees. One degree of
// latitude along a meridian gives 111.3195. The result is rounded to four decimals.
double Speedtest::greatCircleDistance(double lat1, double lon1, double lat2, double lon2)
{
    const auto radians = [](double degrees) { return degrees * 3.141592653589793 / 180; };
    const double dLon = std::sin((radians(lon1) - radians(lon2)) / 2);
    const double dLat = std::sin((radians(lat1) - radians(lat2)) / 2);
    const double h = dLon * dLon * std::cos(radians(lat2)) * std::cos(radians(lat1)) + dLat * dLat;
    // Rounding can push h a little above 1 for opposite points on the globe, and asin of that
    // would be NaN.
    const double d = 2 * std::asin(std::sqrt(std::min(1.0, h))) * 6378.137;
    return std::round(d * 10000) / 10000;
}

// Estimates a test file's bytes from its edge length. The size grows with the area: 350 gives
// 245388 bytes and 700 four times that, 981552.
float Speedtest::downloadFileSize(int size)
{
    const float ratio = static_cast<float>(size) / 350.0f;
    return ratio * ratio * 245388.0f;
}

int Speedtest::chooseDownloadSize(float speedMbps, int streams, int seconds)
{
    const float bits = speedMbps * 1000000.0f;
    // No measured speed would mean dividing by zero below.
    if (bits == 0)
        return 350;
    for (auto it = std::rbegin(fileSizes); it != std::rend(fileSizes); ++it) {
        if (static_cast<float>(seconds + 5) >= downloadFileSize(*it) * static_cast<float>(streams) * 8.0f / bits)
            return *it;
    }
    return 350;
}

// Grades the larger of the two rises in latency under load. With 20 ms idle, 45 during the
// download and 28 during the upload the rise is 25, an A. An empty string means that the figures
// allow no grade.
QString Speedtest::bufferbloatGrade(int base, int download, int upload)
{
    if (base <= 0 || download <= 0 || upload <= 0) {
        log_debug("Invalid bufferbloat latencies");
        return QString();
    }
    // A loaded latency a little below the idle one passes as noise, but half of it or less makes
    // the measurement useless: an idle 40 is rejected with 20 and accepted with 21.
    if (upload < base && base >= 2 * upload) {
        log_debug("Invalid bufferbloat upload latency");
        return QString();
    }
    if (download < base && base >= 2 * download) {
        log_debug("Invalid bufferbloat download latency");
        return QString();
    }
    const int increase = std::max(upload - base, download - base);
    if (increase < 5)
        return QStringLiteral("A+");
    if (increase < 30)
        return QStringLiteral("A");
    if (increase < 60)
        return QStringLiteral("B");
    if (increase < 200)
        return QStringLiteral("C");
    if (increase < 400)
        return QStringLiteral("D");
    return QStringLiteral("F");
}

// Only the client's address and provider are required. Coordinates that cannot be read become 0,
// and a missing or unusable thread count leaves the default of Config. An element that occurs
// twice counts as missing, because single returns none for it.
std::optional<Speedtest::Config> Speedtest::parseConfig(const QByteArray &body)
{
    // Matches the read of maxDocumentSize + 1 in onConfigReply: the one byte more shows that a
    // document is too long, where a plain cut would pass unnoticed.
    if (body.size() > maxDocumentSize)
        return std::nullopt;
    const std::vector<Element> document = elementsOf(body);
    Config config;
    if (const Element *client = single(document, QStringLiteral("client"))) {
        config.ip = client->attribute(QStringLiteral("ip"));
        config.isp = client->attribute(QStringLiteral("isp"));
        config.lat = number(client->attribute(QStringLiteral("lat")));
        config.lon = number(client->attribute(QStringLiteral("lon")));
    }
    if (config.ip.isEmpty() || config.isp.isEmpty())
        return std::nullopt;
    const Element *ignore = single(document, probetargets::current().speedtest.ignoreTag);
    if (ignore && ignore->hasAttribute(QStringLiteral("ignoreids"))) {
        for (const QString &id : ignore->attribute(QStringLiteral("ignoreids")).split(QLatin1Char(',')))
            config.ignoreIds.insert(id);
    }
    if (const Element *upload = single(document, QStringLiteral("upload"))) {
        bool ok = false;
        const int threads = upload->attribute(QStringLiteral("threads")).toInt(&ok);
        if (ok && threads >= 1)
            config.threads = threads;
    }
    return config;
}

// Skips entries without id, name or address, those of excluded hosts and those the configuration
// ignores; the rest get their distance from the client's coordinates in config. The configuration
// therefore has to be parsed first. An oversized or malformed document gives no servers.
std::vector<Speedtest::Server> Speedtest::parseServers(const QByteArray &body, const Config &config)
{
    std::vector<Server> servers;
    if (body.size() > maxDocumentSize)
        return servers;
    const QString excluded = probetargets::current().speedtest.excludedHostPrefix;
    for (const Element &element : elementsOf(body)) {
        if (element.name != QLatin1String("server"))
            continue;
        Server server;
        server.id = element.attribute(QStringLiteral("id"));
        server.host = element.attribute(QStringLiteral("host"));
        server.name = element.attribute(QStringLiteral("name"));
        server.url = element.attribute(QStringLiteral("url"));
        server.country = element.attribute(QStringLiteral("country"));
        server.lat = number(element.attribute(QStringLiteral("lat")));
        server.lon = number(element.attribute(QStringLiteral("lon")));
        // An empty prefix has to be tested apart, since every host starts with it and all servers
        // would be dropped.
        if (server.id.isEmpty() || server.name.isEmpty() || server.url.isEmpty()
            || (!excluded.isEmpty() && server.host.startsWith(excluded)) || config.ignoreIds.count(server.id))
            continue;
        server.distance = greatCircleDistance(config.lat, config.lon, server.lat, server.lon);
        servers.push_back(std::move(server));
    }
    return servers;
}

void Speedtest::onStart()
{
    log_debug("Starting speedtest");
    auto *random = QRandomGenerator::global();
    // The first number falls in 13 to 24 and the second in 1 to 28. They are drawn once per test,
    // so its requests share one user agent.
    userAgent_ =
        probetargets::current().speedtest.userAgentTemplate.arg(random->bounded(12) + 13).arg(random->bounded(28) + 1);
    // Replies write into testResult_ without a check, so it must exist before the first request.
    testResult_ = std::make_unique<Result>();
    setState(State::FetchConfig);
    fetchConfig();
}

DiagnosticTest::Result *Speedtest::result()
{
    return testResult_.get();
}

// The request runs on a later turn of the event loop, and the test may have ended by then; that is
// why fetchConfig and fetchServers check the state again before they send.
void Speedtest::retryLater(void (Speedtest::*request)())
{
    log_info("Retrying...");
    QTimer::singleShot(scaled(retryDelayMs), this, request);
}

// --- Configuration and server lists ---

void Speedtest::fetchConfig()
{
    if (state_ != State::FetchConfig)
        return;
    log_info("Fetching configuration...");
    QNetworkReply *reply = network_->get(makeRequest(probetargets::current().speedtest.configUrl, documentTimeoutMs));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onConfigReply(reply); });
}

// Two retries follow a failed first request; the third failure ends with an error. A document that
// arrives but cannot be parsed is not asked for again.
void Speedtest::onConfigReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (state_ != State::FetchConfig)
        return;
    const int status = httpStatus(reply);
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        log_error(
            QStringLiteral("Config fetch request failed[%1]: %2").arg(status).arg(reply->errorString()).toStdString());
        if (++attemptCount_ > 2) {
            Q_EMIT errorOccurred(tr("Could not retrieve the speedtest configuration"));
            return;
        }
        retryLater(&Speedtest::fetchConfig);
        return;
    }
    // The counter is shared with the server lists and the upload streams, so each stage leaves it
    // at zero for the next.
    attemptCount_ = 0;
    const auto config = parseConfig(reply->read(maxDocumentSize + 1));
    if (!config) {
        Q_EMIT errorOccurred(tr("Invalid speedtest configuration"));
        return;
    }
    Q_EMIT configRetrieved(*config);
    testResult_->config = *config;
    log_info("Fetching servers list...");
    setState(State::FetchServers);
    fetchServers();
}

void Speedtest::fetchServers()
{
    if (state_ != State::FetchServers)
        return;
    const auto &service = probetargets::current().speedtest;
    // The list is asked for by serverListIndex_, so a retry fetches the same list and
    // onServersReply moves on by raising the index.
    const QString &address = service.serverListUrls[serverListIndex_ == 0 ? 0 : 1];
    QNetworkReply *reply = network_->get(makeRequest(address, documentTimeoutMs));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onServersReply(reply, 2); });
}

// Fetches the lists one after the other and merges them. Each gets three tries, and one that fails
// for good is passed over, so the test goes on with the servers of the other. Only when both leave
// nothing is there an error.
void Speedtest::onServersReply(QNetworkReply *reply, int lists)
{
    reply->deleteLater();
    if (state_ != State::FetchServers)
        return;
    const int status = httpStatus(reply);
    const bool failed = reply->error() != QNetworkReply::NoError || status != 200;
    if (failed) {
        log_error(QStringLiteral("Servers request #%1 failed[%2]: %3")
                      .arg(serverListIndex_)
                      .arg(status)
                      .arg(reply->errorString())
                      .toStdString());
        if (++attemptCount_ < 3) {
            retryLater(&Speedtest::fetchServers);
            return;
        }
    }
    attemptCount_ = 0;
    if (!failed) {
        const auto servers = parseServers(reply->read(maxDocumentSize + 1), testResult_->config);
        if (servers.empty())
            log_warning("Reply contains no servers");
        for (const Server &server : servers) {
            // Ids must be unique in the merged list, because onLatencyReply finds a server by its
            // id. The entry from the earlier list stays.
            const bool known = std::any_of(testResult_->servers.cbegin(), testResult_->servers.cend(),
                                           [&server](const Server &s) { return s.id == server.id; });
            if (!known)
                testResult_->servers.push_back(server);
        }
    }
    if (++serverListIndex_ < lists) {
        fetchServers();
        return;
    }
    if (testResult_->servers.empty()) {
        Q_EMIT errorOccurred(tr("No test servers could be retrieved"));
        return;
    }
    // Nearest first matters for the probing, which starts at the front and may end a pass before
    // it reaches the far servers. Equal distances keep the order of the lists.
    std::stable_sort(testResult_->servers.begin(), testResult_->servers.end(),
                     [](const Server &a, const Server &b) { return a.distance < b.distance; });
    log_info("Selecting best server based on ping...");
    selection_ = std::make_unique<ServerSelection>();
    setState(State::FindBestServer);
    probeNextServers();
}

// --- Best server ---

void Speedtest::probeNextServers()
{
    // Called at the start and after each reply; it tops up the probes in flight or closes the
    // pass. The loop comes round again only when a pass has ended and the next one has to send its
    // first probes.
    while (selection_ && state_ == State::FindBestServer) {
        const int count = static_cast<int>(testResult_->servers.size());
        const bool more = selection_->nextIndex < count;
        // The pass goes on while servers are left or replies are awaited, and fewer than
        // answersPerPass have answered. With every server asked but some replies open, it returns
        // and the next reply calls it again.
        if ((more || !selection_->pending.empty()) && selection_->answers < answersPerPass) {
            if (!more)
                return;
            while (static_cast<int>(selection_->pending.size()) < maxProbesInFlight
                   && selection_->answers < answersPerPass) {
                probeServer(selection_->nextIndex);
                if (++selection_->nextIndex >= count)
                    return;
            }
            return;
        }
        // Probes still open when enough answers are in are given up with the pass, so the next
        // pass starts with an empty list and its full number of probes.
        for (QNetworkReply *reply : selection_->pending)
            reply->deleteLater();
        selection_->pending.clear();
        // After the last pass one answer from any server is enough to go on. selection_ is reset
        // first, so a late reply finds none and returns.
        if (++selection_->pass >= maxPasses) {
            const bool answered = selection_->answersTotal > 0;
            selection_.reset();
            if (answered)
                findBestServer();
            else
                Q_EMIT errorOccurred(tr("Test servers did not respond"));
            return;
        }
        // The next pass starts again from the nearest server. Repeating the same servers is what
        // gives a lowest latency and jitter samples for each.
        selection_->nextIndex = 0;
        selection_->answers = 0;
    }
}

void Speedtest::probeServer(int index)
{
    if (!selection_ || state_ != State::FindBestServer)
        return;
    const Server &server = testResult_->servers[static_cast<std::size_t>(index)];
    const QString address = probetargets::current().speedtest.latencyTemplate.arg(server.host);
    QNetworkReply *reply = network_->get(makeRequest(address, 0));
    const auto sent = std::chrono::steady_clock::now();
    // The id travels with the request instead of a reference into the server list, and
    // onLatencyReply looks the server up again. The time is taken after the request is handed
    // over.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, id = server.id, sent] { onLatencyReply(reply, id, sent); });
    selection_->pending.push_back(reply);
}

// Books an answer and asks for more probes whether the request succeeded or not, since a failure
// also frees a place among those in flight. A failed probe leaves the server's figures alone.
void Speedtest::onLatencyReply(QNetworkReply *reply, QString serverId, std::chrono::steady_clock::time_point sent)
{
    reply->deleteLater();
    if (!selection_)
        return;
    auto &pending = selection_->pending;
    pending.erase(std::remove(pending.begin(), pending.end(), reply), pending.end());
    if (state_ != State::FindBestServer)
        return;
    const auto server = std::find_if(testResult_->servers.begin(), testResult_->servers.end(),
                                     [&serverId](const Server &s) { return s.id == serverId; });
    const int status = httpStatus(reply);
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        log_warning(QStringLiteral("Requesting server \"%1\" latency failed[%2]: %3")
                        .arg(serverId)
                        .arg(status)
                        .arg(reply->errorString())
                        .toStdString());
    } else if (server != testResult_->servers.end()) {
        // A latency of 0 means "no answer" from here on, so an answer within the first
        // millisecond (a server on the same network) counts as one.
        const int ms = std::max(1, static_cast<int>(msSince(sent)));
        // Jitter is the change between successive answers of one server, and latency the lowest of
        // them. Answers of 20, 26 and 23 ms give the samples 6 and 3 and a latency of 20.
        if (server->lastLatency != 0)
            server->jitterSamples.push_back(std::abs(ms - server->lastLatency));
        if (server->latency == 0 || ms < server->latency)
            server->latency = ms;
        server->lastLatency = ms;
        ++selection_->answers;
        ++selection_->answersTotal;
    }
    probeNextServers();
}

// Sorts the servers by latency and takes the first. Its jitter is the mean of its samples and
// keeps its initial value when the server answered only once.
void Speedtest::findBestServer()
{
    auto &servers = testResult_->servers;
    // Servers that never answered have latency 0 and must sort last, not first: 0 against 15 puts
    // the 15 ahead. Equal latencies fall back to the shorter distance.
    std::stable_sort(servers.begin(), servers.end(), [](const Server &a, const Server &b) {
        if (a.latency != b.latency)
            return b.latency == 0 || (a.latency > 0 && a.latency < b.latency);
        return a.distance < b.distance;
    });
    testResult_->server = servers.front();
    const Server &best = testResult_->server;
    if (best.latency == 0) {
        Q_EMIT errorOccurred(tr("Test servers did not respond"));
        return;
    }
    if (!best.jitterSamples.empty()) {
        float sum = 0;
        for (const int sample : best.jitterSamples)
            sum += static_cast<float>(sample);
        testResult_->serverJitter = sum / static_cast<float>(best.jitterSamples.size());
    }
    log_info(QStringLiteral("Selected server: %1 - jitter: %2 ms")
                 .arg(best.describe())
                 .arg(static_cast<int>(testResult_->serverJitter))
                 .toStdString());
    Q_EMIT bestServerFound(best);
    // A listener of bestServerFound may have ended the test; no further stage must start then.
    if (isDone())
        return;
    if (bufferbloatEnabled_)
        startBufferbloat();
    else
        startDownloadPreTest();
}

// --- Bufferbloat ---

void Speedtest::startBufferbloat()
{
    const QString host = testResult_->server.host;
    const QStringList parts = host.split(QLatin1Char(':'));
    QString name = host;
    int port = 80;
    // Only a plain "name:port" is split. A host without a port uses 80, and one with several
    // colons, such as a bare IPv6 address, stays whole.
    if (parts.size() == 2) {
        name = parts.at(0);
        port = parts.at(1).toInt();
    }
    const QHostAddress literal(name);
    if (!literal.isNull()) {
        // Deferred to the event loop because onServerResolved accepts a result only in the state
        // set at the end of this function; a direct call would be turned away and the test would
        // stand still.
        QTimer::singleShot(0, this, [this, literal, port] { onServerResolved(false, {literal}, port); });
    } else {
        lookupId_ = platform::get<platform::HostLookup>()->lookup(
            name, this, [this, port](const platform::HostLookup::Result &found) {
                onServerResolved(found.failed, found.addresses, port);
            });
    }
    log_info("Initializing bufferbloat test...");
    setState(State::BufferbloatPreTest);
}

void Speedtest::onServerResolved(bool failed, const QList<QHostAddress> &addresses, int port)
{
    // The lookup is over, so the handler of finished must not abort this id any more.
    lookupId_ = -1;
    if (isDone() || state_ != State::BufferbloatPreTest)
        return;
    if (failed || addresses.isEmpty()) {
        Q_EMIT errorOccurred(tr("Could not resolve the test server address"));
        return;
    }
    // Kept beyond the pings too: uploadConnections falls back on this address when the upload goes
    // to the same host name.
    serverAddress_ = addresses.first();
    serverPort_ = port;
    log_info(
        QStringLiteral("Resolved test server address: %1 - %2").arg(serverAddress_.toString()).arg(port).toStdString());
    startBufferbloatBaseline();
}

// Measures the idle latency for a fixed time before any transfer starts; the timer's end files the
// figure and begins the download. bufferbloat_ exists from here on, which is what makes the later
// stages ping as well.
void Speedtest::startBufferbloatBaseline()
{
    bufferbloat_ = std::make_unique<BufferbloatState>();
    startLatencyPinging();
    auto *timer = new QTimer(this);
    bufferbloat_->baselineTimer = timer;
    timer->setSingleShot(true);
    timer->setInterval(scaled(baselineMs));
    connect(this, &DiagnosticTest::finished, timer, &QTimer::stop);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // A timer must not be deleted inside its own timeout signal, so that is left to the event
        // loop.
        timer->deleteLater();
        if (bufferbloat_)
            bufferbloat_->baselineTimer = nullptr;
        stopLatencyPinging(Figure::Baseline);
        startDownloadPreTest();
    });
    timer->start();
}

// Creates the pinger and its pacing timer on the first call and uses them again for the later
// stages. Pings follow one another: each answer or failure starts the pacing timer, whose end
// sends the next ping. The first ping is sent here to set that going.
void Speedtest::startLatencyPinging()
{
    BufferbloatState &state = *bufferbloat_;
    if (!state.pacingTimer) {
        state.pacingTimer = new QTimer(this);
        state.pacingTimer->setSingleShot(true);
        state.pacingTimer->setInterval(scaled(pacingMs));
        connect(state.pacingTimer, &QTimer::timeout, this, [this] {
            if (bufferbloat_ && bufferbloat_->active)
                bufferbloat_->pinger->ping(serverAddress_, std::chrono::milliseconds(bufferbloatPingTimeoutMs));
        });
        connect(this, &DiagnosticTest::finished, state.pacingTimer, &QTimer::stop);
    }
    if (!state.pinger) {
        state.pinger = new TcpPinger(this);
        state.pinger->setPort(static_cast<std::uint16_t>(serverPort_));
        connect(state.pinger, &Pinger::success, this, [this](int rtt) {
            if (!bufferbloat_ || !bufferbloat_->active)
                return;
            auto &rtts = bufferbloat_->rtts;
            // The first round trip has none before it to compare with, so there is one jitter
            // value fewer than round trips.
            if (!rtts.empty())
                bufferbloat_->jitters.push_back(std::abs(static_cast<float>(rtt) - rtts.back()));
            rtts.push_back(static_cast<float>(rtt));
            bufferbloat_->pacingTimer->start();
        });
        // A lost ping adds no figure but must keep the chain going, or one timeout would end the
        // measurement.
        connect(state.pinger, &Pinger::failed, this, [this] {
            if (bufferbloat_ && bufferbloat_->active)
                bufferbloat_->pacingTimer->start();
        });
    }
    state.active = true;
    state.pinger->ping(serverAddress_, std::chrono::milliseconds(bufferbloatPingTimeoutMs));
}

// Files the latency and jitter under the given figure and ends the chain of pings. An answer that
// comes while active is false is dropped and starts no other ping.
void Speedtest::stopLatencyPinging(Figure figure)
{
    BufferbloatState &state = *bufferbloat_;
    state.active = false;
    if (state.pacingTimer)
        state.pacingTimer->stop();
    // The share of 0.8 keeps the highest fifth: of 50 round trips the 40 lowest go and the 10
    // slowest are averaged. Under eight values the mean covers all. Fractions of a millisecond are
    // cut off.
    const int latency = static_cast<int>(trimmedMean(state.rtts, 0.8f, 0, 0));
    const float jitter = trimmedMean(state.jitters, 0.8f, 0, 0);
    switch (figure) {
    case Figure::Baseline:
        state.noloadRtt = latency;
        state.noloadJitter = jitter;
        log_debug(QStringLiteral("Bufferbloat baseline: latency: %1 ms, jitter: %2")
                      .arg(latency)
                      .arg(jitter, 0, 'f', 1)
                      .toStdString());
        break;
    case Figure::Download:
        state.downloadRtt = latency;
        state.downloadJitter = jitter;
        break;
    case Figure::Upload:
        state.uploadRtt = latency;
        state.uploadJitter = jitter;
        break;
    }
}

// Copies the six figures into the result and grades them. The section is marked present even when
// no grade could be given, so the raw latencies are still reported.
void Speedtest::finishBufferbloat()
{
    const BufferbloatState &state = *bufferbloat_;
    Result &result = *testResult_;
    result.grade = bufferbloatGrade(state.noloadRtt, state.downloadRtt, state.uploadRtt);
    result.hasBufferbloat = true;
    result.noloadRtt = state.noloadRtt;
    result.downloadRtt = state.downloadRtt;
    result.uploadRtt = state.uploadRtt;
    result.noloadJitter = state.noloadJitter;
    result.downloadJitter = state.downloadJitter;
    result.uploadJitter = state.uploadJitter;
    if (log_threshold.load() == 4) {
        log_debug("Bufferbloat test result:");
        log_debug(QStringLiteral("  grade: %1")
                      .arg(result.grade.isEmpty() ? QStringLiteral("-") : result.grade)
                      .toStdString());
        log_debug(QStringLiteral("  download: +%1 ms (jitter +%2 ms)")
                      .arg(std::max(0, state.downloadRtt - state.noloadRtt))
                      .arg(std::max(0.0f, state.downloadJitter - state.noloadJitter), 0, 'f', 1)
                      .toStdString());
        log_debug(QStringLiteral("  upload: +%1 ms (jitter +%2 ms)")
                      .arg(std::max(0, state.uploadRtt - state.noloadRtt))
                      .arg(std::max(0.0f, state.uploadJitter - state.noloadJitter), 0, 'f', 1)
                      .toStdString());
    } else {
        log_info(QStringLiteral("Bufferbloat grade: %1").arg(result.grade).toStdString());
    }
}

// --- Transfers ---

qint64 Speedtest::msSinceFirstByte() const
{
    // Time counts from the first byte, not from the request, so connecting and waiting for the
    // server do not lower the speed. Without a byte it is 0, which the pre-tests take as a
    // failure.
    return transfer_ && transfer_->firstByteTime ? msSince(*transfer_->firstByteTime) : 0;
}

// Feeds two counters: totalBytes for the volume and the pre-test speed, intervalBytes for the
// sample being gathered. Zero counts are ignored, so an idle look at the connections does not
// start the clock.
void Speedtest::addTransferredBytes(qint64 count)
{
    if (!transfer_ || count <= 0)
        return;
    if (!transfer_->firstByteTime)
        transfer_->firstByteTime = std::chrono::steady_clock::now();
    transfer_->totalBytes += static_cast<float>(count);
    transfer_->intervalBytes += static_cast<float>(count);
}

// Called as the network stack takes data from UploadIoDevice. Where acknowledgements cannot be
// read the bytes count at once; otherwise they are only summed up in handedOver_, in case the
// phase has to fall back on them.
void Speedtest::addUploadedBytes(qint64 count)
{
    if (!acknowledged_) {
        addTransferredBytes(count);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!firstHandOver_)
        firstHandOver_ = now;
    handedOver_ += count;
    // Half a second of bytes handed over while no connection to the server moved one (longer
    // than a round trip to any server chosen for its latency): they go through a proxy, whose
    // acknowledgements say nothing of the line. The phase counts what the network stack takes
    // from then on, and what it took since its first byte.
    if (sawUploadConnection_ || now - *firstHandOver_ < std::chrono::milliseconds(500))
        return;
    countAcknowledged(); // the connection may have moved since the last look
    if (!acknowledged_ || sawUploadConnection_)
        return;
    stopCountingAcknowledged();
    // Set before the bytes are added, as addTransferredBytes would otherwise start the clock now:
    // the bytes of half a second would seem to have gone out in no time, and the pre-test speed
    // would be far too high.
    if (transfer_ && !transfer_->firstByteTime)
        transfer_->firstByteTime = firstHandOver_;
    addTransferredBytes(handedOver_);
}

// An upload's bytes are counted when the server acknowledges them, not when the network stack
// takes them: the socket's buffers take megabytes at once and then nothing while the line drains
// them, so on a line slower than they are large the samples would follow the buffers (several
// times a slow line's speed, or nothing), and the bytes still held when a stream is replaced
// never reach the server at all.
std::optional<std::map<std::uint64_t, std::uint64_t>> Speedtest::uploadConnections() const
{
    const QUrl url(testResult_->server.url);
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    QHostAddress address(url.host());
    // The address is a name, not a literal. If it is the host that was resolved for the latency
    // pings, that result serves here.
    if (address.isNull() && url.host() == QUrl(QStringLiteral("http://") + testResult_->server.host).host())
        address = serverAddress_;
    std::uint8_t bytes[16] = {};
    int length = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 v4 = address.toIPv4Address();
        for (int i = 0; i < 4; ++i)
            bytes[i] = std::uint8_t(v4 >> (24 - 8 * i));
        length = 4;
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        std::memcpy(bytes, v6.c, 16);
        length = 16;
    }
    // With no address known the length stays 0 and a null pointer is passed in place of the bytes.
    return platform::tcpAcknowledged(std::uint16_t(port), length ? bytes : nullptr, length);
}

void Speedtest::startCountingAcknowledged()
{
    // What is open already (the pre-test's streams going away, a latency probe) is not this
    // phase's.
    acknowledged_ = uploadConnections();
    handedOver_ = 0;
    firstHandOver_.reset();
    sawUploadConnection_ = false;
    // Acknowledgements cannot be read here, so acknowledged_ stays empty and addUploadedBytes
    // counts what is handed over.
    if (!acknowledged_)
        return;
    // Made once and used again by the upload test, so the connections below are not doubled.
    if (!acknowledgedTimer_) {
        acknowledgedTimer_ = new QTimer(this);
        acknowledgedTimer_->setInterval(20);
        connect(this, &DiagnosticTest::finished, acknowledgedTimer_, &QTimer::stop);
        connect(acknowledgedTimer_, &QTimer::timeout, this, &Speedtest::countAcknowledged);
    }
    acknowledgedTimer_->start();
}

// Adds what the server has acknowledged since the last look and keeps the new table as the base
// for the next. If the table cannot be read this time, the old base stays and the next look makes
// up for it.
void Speedtest::countAcknowledged()
{
    if (!acknowledged_ || !transfer_)
        return;
    auto now = uploadConnections();
    if (!now)
        return;
    // A connection known at 5000 and now at 7500 adds 2500, and one not seen before adds all it
    // has. A known one now at 300 must be a new connection under the same number and adds 300;
    // without that check the unsigned subtraction would wrap.
    for (const auto &[connection, acknowledged] : *now) {
        const auto known = acknowledged_->find(connection);
        std::uint64_t counted = known == acknowledged_->end() ? 0 : known->second;
        if (acknowledged < counted) // another connection under a number that was free again
            counted = 0;
        if (acknowledged > counted)
            sawUploadConnection_ = true;
        addTransferredBytes(qint64(acknowledged - counted));
    }
    *acknowledged_ = std::move(*now);
}

void Speedtest::stopCountingAcknowledged()
{
    if (acknowledgedTimer_)
        acknowledgedTimer_->stop();
    // An empty acknowledged_ is also the sign for addUploadedBytes to count directly, and it makes
    // countAcknowledged return at once.
    acknowledged_.reset();
}

// The order of connections matters: Qt calls slots in the order they were connected, so endPhase
// clears the streams before the handler that the caller adds afterwards evaluates the phase.
// transfer_ must already hold the duration.
QTimer *Speedtest::createPhaseTimer()
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(scaled(transfer_->seconds * 1000));
    connect(this, &DiagnosticTest::finished, timer, &QTimer::stop);
    connect(timer, &QTimer::timeout, this, [this, timer] { endPhase(timer); });
    transfer_->timer = timer;
    return timer;
}

// Ends the streams and the sampling of a phase but leaves its counters, which the evaluation still
// needs. Called by the timer, or early by onUploadStreamFinished when no stream is left.
void Speedtest::endPhase(QTimer *timer)
{
    timer->stop();
    timer->deleteLater();
    if (transfer_) {
        // Taken off the list before they are deleted: a stream that still reports its end is then
        // not found there, counts as cancelled and is not replaced.
        const auto replies = std::move(transfer_->replies);
        transfer_->replies.clear();
        for (QNetworkReply *reply : replies)
            reply->deleteLater();
        if (transfer_->timer == timer)
            transfer_->timer = nullptr;
    }
    // The pre-tests have no sampling timer, as their speed comes from the total alone.
    if (samplingTimer_) {
        samplingTimer_->deleteLater();
        samplingTimer_ = nullptr;
    }
}

void Speedtest::startSampling()
{
    samplingTimer_ = new QTimer(this);
    samplingTimer_->setInterval(scaled(samplingMs));
    connect(this, &DiagnosticTest::finished, samplingTimer_, &QTimer::stop);
    connect(samplingTimer_, &QTimer::timeout, this, &Speedtest::takeSample);
    samplingTimer_->start();
}

// Turns the bytes since the last sample into one speed. Without a lastSampleTime, which only the
// timed tests set, it does nothing.
void Speedtest::takeSample()
{
    if (!transfer_ || !transfer_->lastSampleTime)
        return;
    // Brings an upload's count up to this moment before it is read. During a download
    // acknowledged_ is empty and the call changes nothing.
    countAcknowledged();
    const qint64 ms = msSince(*transfer_->lastSampleTime);
    // A sample over no time at all would be a division by zero: it waits for the next tick.
    if (ms <= 0)
        return;
    // Bytes times 0.008 over milliseconds gives megabits per second: 125000 bytes in 100 ms are
    // 10. The time really elapsed is used, so a late tick does not raise the speed.
    transfer_->samples.push_back(transfer_->intervalBytes * 0.008f / static_cast<float>(ms));
    transfer_->lastSampleTime = std::chrono::steady_clock::now();
    transfer_->intervalBytes = 0;
}

// The raw speed over the whole phase is only logged; the extra millisecond avoids a division by
// zero. The reported speed is the mean of the samples without the lowest tenth and the five
// highest, after skip samples from the start.
float Speedtest::computeTestSpeed(qint64 ms, int skip)
{
    log_debug(QStringLiteral("Raw test speed: %1")
                  .arg(static_cast<double>(transfer_->totalBytes * 0.008f / static_cast<float>(ms + 1)), 0, 'g', -1)
                  .toStdString());
    return trimmedMean(transfer_->samples, 0.1f, 5, skip);
}

// Fetches files for one second to learn the rough speed, from which the timed test picks its
// streams and file size. With no download time set it goes straight to the upload.
void Speedtest::startDownloadPreTest()
{
    if (isDone())
        return;
    if (downloadSeconds_ <= 0) {
        log_info("Skipping download test");
        startUploadPreTest();
        return;
    }
    log_debug("Starting download pre-test");
    setState(State::DownloadPreTest);
    transfer_ = std::make_unique<TransferPhase>();
    transfer_->streams = 4;
    transfer_->seconds = 1;
    downloadSize_ = 750;
    startDownloadStreams();
}

// Needs streams, seconds and downloadSize_ set, and the state already changed, because each stream
// remembers the state it starts in.
void Speedtest::startDownloadStreams()
{
    for (int i = 0; i < transfer_->streams; ++i)
        startDownloadStream();
    QTimer *timer = createPhaseTimer();
    connect(timer, &QTimer::timeout, this, &Speedtest::onDownloadTimer);
    timer->start();
}

// Fetches the test file again and again: when one request ends, the next takes its place for as
// long as the phase lasts. The phase's timer ends it by taking the replies off the list.
void Speedtest::startDownloadStream()
{
    const State state = state_;
    const QString address = probetargets::current()
                                .speedtest.downloadTemplate.arg(testResult_->server.host)
                                .arg(downloadSize_)
                                .arg(downloadSize_);
    QNetworkReply *reply = network_->get(makeRequest(address, 0));
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, state] {
        // A stream left over from the pre-test must not add its bytes to the timed test.
        if (state_ != state)
            return;
        // Only 200 answers carry the test file; an error page's bytes are no speed.
        if (httpStatus(reply) != 200)
            return;
        // The bytes are thrown away once counted, so memory does not grow with the speed of the
        // line.
        addTransferredBytes(reply->skip(reply->bytesAvailable()));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, state] {
        reply->deleteLater();
        if (!transfer_)
            return;
        auto &replies = transfer_->replies;
        const auto it = std::find(replies.begin(), replies.end(), reply);
        if (it == replies.end())
            return; // cancelled with its phase
        replies.erase(it);
        if (state_ == state && !isDone())
            startDownloadStream();
    });
    transfer_->replies.push_back(reply);
}

// Runs after endPhase and passes to the evaluation for the current state. Since only 200 answers
// are counted, a server that sent nothing but error pages ends here with an error.
void Speedtest::onDownloadTimer()
{
    if (!transfer_ || isDone())
        return;
    if (!transfer_->firstByteTime) {
        Q_EMIT errorOccurred(tr("No data transferred during the download test"));
        return;
    }
    if (state_ == State::DownloadPreTest)
        onDownloadPreTestDone();
    else if (state_ == State::DownloadTest)
        onDownloadTestDone();
}

// Sizes the timed test by the measured speed. 2500000 bytes in 1000 ms are 20 Mbit/s: that gives 4
// streams, and for a 10 second test chooseDownloadSize picks 2000.
void Speedtest::onDownloadPreTestDone()
{
    const qint64 ms = msSinceFirstByte();
    if (ms <= 0) {
        Q_EMIT errorOccurred(tr("The download pre-test failed"));
        return;
    }
    const float speed = transfer_->totalBytes * 0.008f / static_cast<float>(ms);
    log_debug("Download pre-test result:");
    log_debug(QStringLiteral("  duration: %1 ms").arg(ms).toStdString());
    log_debug(QStringLiteral("  speed: %1 mbps").arg(static_cast<double>(speed), 0, 'g', -1).toStdString());
    // Has to be added before transfer_ is replaced. The pre-test counts toward the volume, since
    // its bytes were transferred too, but not toward the speed.
    testResult_->downloadVolume += transfer_->totalBytes;
    transfer_ = std::make_unique<TransferPhase>();
    transfer_->streams = speed >= 4 ? 4 : speed >= 1 ? 2 : 1;
    downloadSize_ = chooseDownloadSize(speed, transfer_->streams, downloadSeconds_);
    // Marks the start of the first sample; takeSample would return every time without it.
    transfer_->lastSampleTime = std::chrono::steady_clock::now();
    transfer_->seconds = downloadSeconds_;
    startSampling();
    log_info("Testing download speed...");
    log_debug(
        QString::fromLatin1(QUORVAN_PROTECTED_LITERAL(0x3e81c5a7d20f694bULL, "Streams: %1, file size: %2 (%3 MB)"))
            .arg(transfer_->streams)
            .arg(downloadSize_)
            .arg(static_cast<double>(downloadFileSize(downloadSize_) / (1024.0f * 1024.0f)), 0, 'f', 1)
            .toStdString());
    // Comes before the streams, which would otherwise remember the pre-test's state and stop
    // counting at once.
    setState(State::DownloadTest);
    if (bufferbloat_)
        startLatencyPinging();
    startDownloadStreams();
}

// Latency pings stop first, so that no ping sent after the load has gone enters the download
// figure. The samples are copied out before transfer_ is dropped.
void Speedtest::onDownloadTestDone()
{
    if (bufferbloat_)
        stopLatencyPinging(Figure::Download);
    const qint64 ms = msSinceFirstByte();
    testResult_->downloadSpeed = computeTestSpeed(ms, 0);
    testResult_->downloadVolume += transfer_->totalBytes;
    testResult_->downloadSamples = transfer_->samples;
    if (log_threshold.load() == 4) {
        log_debug("Download test result:");
        log_debug(QStringLiteral("  duration: %1 ms").arg(ms).toStdString());
        log_debug(QStringLiteral("  speed: %1 mbps")
                      .arg(static_cast<double>(testResult_->downloadSpeed), 0, 'f', 1)
                      .toStdString());
        log_debug(QStringLiteral("  volume: %1 MB")
                      .arg(static_cast<double>(testResult_->downloadVolume / (1024.0f * 1024.0f)), 0, 'f', 1)
                      .toStdString());
    } else {
        log_info(
            QStringLiteral("%1 mbps").arg(static_cast<double>(testResult_->downloadSpeed), 0, 'f', 1).toStdString());
    }
    transfer_.reset();
    startUploadPreTest();
}

// Sends for two seconds with at most two streams to learn the rough speed. Without an upload the
// test is over here, and the result goes out with the download figures alone.
void Speedtest::startUploadPreTest()
{
    if (isDone())
        return;
    if (uploadSeconds_ <= 0) {
        log_info("Skipping upload test");
        Q_EMIT finished(testResult_.get());
        return;
    }
    log_debug("Starting upload pre-test");
    setState(State::UploadPreTest);
    log_debug("Upload URL: " + testResult_->server.url.toStdString());
    transfer_ = std::make_unique<TransferPhase>();
    transfer_->streams = testResult_->config.threads < 3 ? testResult_->config.threads : 2;
    transfer_->seconds = 2;
    startUploadStreams();
}

void Speedtest::startUploadStreams()
{
    // The base has to be taken before the streams open; their bytes would otherwise already be in
    // it and never be counted.
    startCountingAcknowledged();
    for (int i = 0; i < transfer_->streams; ++i)
        startUploadStream();
    QTimer *timer = createPhaseTimer();
    connect(timer, &QTimer::timeout, this, &Speedtest::onUploadTimer);
    timer->start();
}

// Posts a body without end to the server's upload address. The stream normally stops when its
// phase ends and the reply is deleted, not when the data runs out.
void Speedtest::startUploadStream()
{
    const State state = state_;
    QNetworkRequest request = makeRequest(testResult_->server.url, 0);
    // Qt needs the length set in advance when the body is not buffered. It is larger than a test
    // will send, so the request does not complete by itself.
    request.setRawHeader("Content-Length", "999999999999");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // With this set Qt reads the device as it sends, so the calls of readData follow the line and
    // the body is not gathered in memory first.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *device = new UploadIoDevice(this);
    device->open(QIODevice::ReadOnly);
    QNetworkReply *reply = network_->post(request, device);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, device, state] { onUploadStreamFinished(reply, device, state); });
    // Covers a reply that is deleted before it finishes, as at the end of a phase. The device is
    // parented to this object and would otherwise stay until the whole test is deleted. Asking for
    // the deletion twice does no harm.
    connect(reply, &QObject::destroyed, device, &QObject::deleteLater);
    transfer_->replies.push_back(reply);
}

// Replaces a stream that ended within its phase. A 200 is followed by a new stream at once; other
// ends count as failures, summed over all streams of the phase. From the third failure on a stream
// is not replaced and the remaining ones carry on.
void Speedtest::onUploadStreamFinished(QNetworkReply *reply, QIODevice *device, State state)
{
    reply->deleteLater();
    device->deleteLater();
    if (!transfer_)
        return;
    auto &replies = transfer_->replies;
    const auto it = std::find(replies.begin(), replies.end(), reply);
    if (it == replies.end())
        return;
    replies.erase(it);
    if (state_ != state || isDone())
        return;
    const int status = httpStatus(reply);
    if (status == 200) {
        startUploadStream();
        return;
    }
    log_warning(QStringLiteral("Upload stream closed[%1] - %2").arg(status).arg(reply->errorString()).toStdString());
    if (++attemptCount_ >= 3) {
        if (replies.empty()) {
            log_warning("Upload finished with error, results may be partial");
            // With no stream left there is nothing to wait for. endPhase stops the timer, so its
            // timeout will not come and onUploadTimer has to be called here, to evaluate what was
            // sent so far.
            if (transfer_->timer) {
                endPhase(transfer_->timer);
                onUploadTimer();
            }
        }
        return;
    }
    log_info("Retrying...");
    startUploadStream();
}

// Evaluates an upload phase after its streams have been stopped, called by the timer or by the
// last failed stream.
void Speedtest::onUploadTimer()
{
    if (!transfer_ || (state_ != State::UploadPreTest && state_ != State::UploadTest))
        return;
    // Takes in what was acknowledged since the last tick. It must come before counting stops,
    // which throws away the base for the comparison.
    countAcknowledged();
    stopCountingAcknowledged();
    // The failures of the pre-test do not count against the timed test.
    attemptCount_ = 0;
    if (!transfer_->firstByteTime) {
        Q_EMIT errorOccurred(tr("No data transferred during the upload test"));
        return;
    }
    if (state_ == State::UploadPreTest)
        onUploadPreTestDone();
    else
        onUploadTestDone();
}

// Sets up the timed upload from the pre-test's speed, in the same order as for the download:
// volume, new phase, sampling, state, streams.
void Speedtest::onUploadPreTestDone()
{
    const qint64 ms = msSinceFirstByte();
    if (ms <= 0) {
        Q_EMIT errorOccurred(tr("The upload pre-test failed"));
        return;
    }
    const float speed = transfer_->totalBytes * 0.008f / static_cast<float>(ms);
    log_debug("Upload pre-test result:");
    log_debug(QStringLiteral("  duration: %1 ms").arg(ms).toStdString());
    log_debug(QStringLiteral("  speed: %1 mbps").arg(static_cast<double>(speed), 0, 'g', -1).toStdString());
    testResult_->uploadVolume += transfer_->totalBytes;
    const int threads = std::min(testResult_->config.threads, 2);
    transfer_ = std::make_unique<TransferPhase>();
    // From 100 Mbit/s four streams are used whatever the configuration says, from 5 its thread
    // count up to two, and below that a single one.
    transfer_->streams = speed >= 100 ? 4 : speed >= 5 ? threads : 1;
    transfer_->lastSampleTime = std::chrono::steady_clock::now();
    transfer_->seconds = uploadSeconds_;
    startSampling();
    log_info("Testing upload speed...");
    log_debug(QString::fromLatin1(QUORVAN_PROTECTED_LITERAL(0xb74d0e2a9c5f1836ULL, "Upload streams: %1"))
                  .arg(transfer_->streams)
                  .toStdString());
    setState(State::UploadTest);
    if (bufferbloat_)
        startLatencyPinging();
    startUploadStreams();
}

// Last stage of the test. The latency figure, the speed and the samples must all be in testResult_
// before finished is emitted, because that hands the result out.
void Speedtest::onUploadTestDone()
{
    if (bufferbloat_)
        stopLatencyPinging(Figure::Upload);
    const qint64 ms = msSinceFirstByte();
    // In an upload long enough, the first ten samples are left out, about one second at the
    // nominal interval, so the start-up does not pull the speed down. A shorter one keeps all its
    // samples.
    testResult_->uploadSpeed = computeTestSpeed(ms, ms > scaled(5000) ? 10 : 0);
    testResult_->uploadVolume += transfer_->totalBytes;
    testResult_->uploadSamples = transfer_->samples;
    if (log_threshold.load() == 4) {
        log_debug("Upload test result:");
        log_debug(QStringLiteral("  duration: %1 ms").arg(ms).toStdString());
        log_debug(QStringLiteral("  speed: %1 mbps")
                      .arg(static_cast<double>(testResult_->uploadSpeed), 0, 'f', 1)
                      .toStdString());
        log_debug(QStringLiteral("  volume: %1 MB")
                      .arg(static_cast<double>(testResult_->uploadVolume / (1024.0f * 1024.0f)), 0, 'f', 1)
                      .toStdString());
    } else {
        log_info(QStringLiteral("%1 mbps").arg(static_cast<double>(testResult_->uploadSpeed), 0, 'f', 1).toStdString());
    }
    // Set before the emit, so the handler of finished finds the state already at Done and sends no
    // second change.
    setState(State::Done);
    if (bufferbloat_)
        finishBufferbloat();
    transfer_.reset();
    Q_EMIT finished(testResult_.get());
}

UploadIoDevice::UploadIoDevice(Speedtest *owner) : QIODevice(owner), owner_(owner) {}

// Opens for reading only, and refuses a second open while it is in use.
bool UploadIoDevice::open(OpenMode mode)
{
    if (mode != QIODevice::ReadOnly || isOpen())
        return false;
    return QIODevice::open(mode);
}

// Makes up the upload body as it is asked for, so no data has to be held, and reports each piece
// to the owner. These are bytes handed to the network stack; addUploadedBytes decides whether they
// count as sent.
qint64 UploadIoDevice::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return maxSize;
    // Small pieces keep the count even: at most 4096 bytes are booked per call, however much the
    // network stack asks for.
    const qint64 n = std::min<qint64>(maxSize, 4096);
    int counter = 0;
    for (qint64 i = 0; i < n; ++i) {
        data[i] = static_cast<char>(97 + counter);
        counter = counter == 26 ? 0 : counter + 1;
    }
    if (owner_)
        owner_->addUploadedBytes(n);
    return n;
}
