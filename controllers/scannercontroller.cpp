#include "scannercontroller.h"

#include "app/controllerservices.h"
#include "core/account.h"
#include "core/appservices.h"
#include "core/log.h"
#include "diagnostics/dnstest.h"
#include "diagnostics/mtr.h"
#include "diagnostics/pingtest.h"
#include "diagnostics/probetargets.h"
#include "diagnostics/speedtest.h"
#include "storage/diskstorage.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTimer>

#include <exception>

namespace {
constexpr unsigned testDurationMs = 5000;

qint64 millisecondsSince(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since).count();
}

Setting *historySetting()
{
    AppServices *services = ControllerServices::instance()->appServices();
    DiskStorage *storage = services ? services->storage() : nullptr;
    return storage ? &storage->internet_diagnostic.scanner_result : nullptr;
}
} // namespace

ScannerController::ScannerController(QObject *parent) : QObject(parent) {}

ScannerController::~ScannerController() = default;

QString ScannerController::testName(Test test)
{
    switch (test) {
    case Test::NoTest: return QStringLiteral("no-test");
    case Test::Dns: return QStringLiteral("dns");
    case Test::Ping: return QStringLiteral("ping");
    case Test::Speedtest: return QStringLiteral("speedtest");
    case Test::Mtr: return QStringLiteral("mtr");
    }
    return QString();
}

bool ScannerController::start(bool dns, bool ping, bool speedtest, bool mtr)
{
    if (!dns && !ping && !speedtest && !mtr) {
        log_error("[Scanner] No tests specified");
        return false;
    }
    if (currentTest_ != Test::NoTest) {
        log_error("[Scanner] Already running");
        return false;
    }
    log_debug("[Scanner] Start");
    scanStart_ = lastMark_ = std::chrono::steady_clock::now();
    error_.clear();
    results_ = QJsonArray();
    nextIndex_ = 0;
    const probetargets::Targets &targets = probetargets::current();
    if (dns)
        addTest(Test::Dns, new DnsTest(targets.dnsPingDomain, testDurationMs, this));
    if (ping)
        addTest(Test::Ping, new PingTest(targets.scannerHost, testDurationMs, this));
    if (speedtest) {
        auto *test = new Speedtest(10, 10, true, this);
        connect(test, &Speedtest::stateChanged, this,
                [this, test] { setSpeedtestState(static_cast<int>(test->state())); });
        addTest(Test::Speedtest, test);
    }
    if (mtr)
        addTest(Test::Mtr, new Mtr(targets.scannerHost, testDurationMs, this));
    startNextTest();
    return true;
}

void ScannerController::addTest(Test test, DiagnosticTest *object)
{
    connect(object, &DiagnosticTest::finished, this, [this, object](DiagnosticTest::Result *result) {
        try {
            onTestFinished(object, result != nullptr, result ? result->toJson() : QJsonObject());
        } catch (const std::exception &e) {
            log_error(std::string("[Scanner] ") + e.what());
        }
    });
    connect(object, &DiagnosticTest::errorOccurred, this, [this, object, test](const QString &text) {
        // The tests of an ended scan wait for their deletion: what they say changes nothing.
        if (std::none_of(tests_.cbegin(), tests_.cend(),
                         [object](const auto &entry) { return entry.second == object; }))
            return;
        // The view hears of the error before the scan ends with it.
        Q_EMIT errorOccurred(test, text);
        onError(text);
    });
    tests_.append({test, object});
}

void ScannerController::startNextTest()
{
    if (nextIndex_ >= tests_.size()) {
        stop();
        return;
    }
    const auto &[test, object] = tests_.at(nextIndex_);
    setCurrentTest(test);
    if (object)
        object->start();
}

void ScannerController::onTestFinished(DiagnosticTest *test, bool hasResult, const QJsonObject &json)
{
    if (nextIndex_ >= tests_.size() || tests_.at(nextIndex_).second != test)
        return;
    recordTestResult(json);
    if (hasResult) {
        startNextTest();
        return;
    }
    // An error the same test reports in this turn is taken first; it ends the scan itself.
    QTimer::singleShot(0, this, [this, scanStart = scanStart_] {
        if (currentTest_ != Test::NoTest && scanStart_ == scanStart)
            stop();
    });
}

void ScannerController::recordTestResult(const QJsonObject &json)
{
    const QJsonObject entry{{QStringLiteral("test"), testName(currentTest_)},
                            {QStringLiteral("result"), json},
                            {QStringLiteral("duration"), millisecondsSince(lastMark_)}};
    Q_EMIT testDone(currentTest_, entry);
    results_.append(entry);
    lastMark_ = std::chrono::steady_clock::now();
    ++nextIndex_;
}

void ScannerController::onError(const QString &error)
{
    if (currentTest_ == Test::NoTest)
        return;
    error_ = error;
    stop();
}

void ScannerController::stop()
{
    if (currentTest_ == Test::NoTest)
        return;
    AppServices *services = ControllerServices::instance()->appServices();
    const std::shared_ptr<Account> account = services ? services->account() : nullptr;
    log_debug("[Scanner] Stopped");
    const QJsonObject report{
        {QStringLiteral("timestamp"), QDateTime::currentSecsSinceEpoch()},
        {QStringLiteral("duration"), millisecondsSince(scanStart_)},
        {QStringLiteral("isp"), account ? account->isp : QStringLiteral("Test ISP")},
        {QStringLiteral("ip"), account ? account->ipAddress : QStringLiteral("1.2.3.4")},
        {QStringLiteral("city"), account ? account->city : QStringLiteral("Test city")},
        {QStringLiteral("country"), account ? account->countryName : QStringLiteral("Test country")},
        {QStringLiteral("tests"), results_},
        {QStringLiteral("error"), error_},
    };
    reset();
    saveToHistory(report);
    Q_EMIT finished(report);
}

void ScannerController::reset()
{
    for (const auto &entry : std::as_const(tests_)) {
        if (entry.second) {
            // Whatever an ended scan's test still emits goes nowhere.
            disconnect(entry.second, nullptr, this, nullptr);
            entry.second->deleteLater();
        }
    }
    tests_.clear();
    error_.clear();
    results_ = QJsonArray();
    setCurrentTest(Test::NoTest);
    nextIndex_ = 0;
}

QJsonArray ScannerController::getHistory() const
{
    Setting *setting = historySetting();
    if (!setting)
        return {};
    QString text;
    try {
        text = setting->value().toString();
    } catch (const std::exception &e) {
        log_error(std::string("[Scanner] ") + e.what());
        return {};
    }
    if (text.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        log_warning("[Scanner] Invalid history data");
        return {};
    }
    return document.array();
}

void ScannerController::saveToHistory(const QJsonObject &report)
{
    Setting *setting = historySetting();
    if (!setting)
        return;
    QJsonArray history = getHistory();
    if (history.size() >= historySize)
        history.removeFirst();
    history.append(report);
    try {
        setting->set_value(QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
    } catch (const std::exception &e) {
        log_error(std::string("[Scanner] ") + e.what());
    }
}

void ScannerController::setCurrentTest(Test test)
{
    if (currentTest_ == test)
        return;
    currentTest_ = test;
    Q_EMIT currentTestChanged(test);
}

void ScannerController::setSpeedtestState(int state)
{
    if (speedtestState_ == state)
        return;
    speedtestState_ = state;
    Q_EMIT speedtestStateChanged(state);
}
