// The speed test's download and upload at full loopback speed, next to plain QNetworkAccessManager
// transfers of the same files and bodies to the same service in the same run. The measured speed
// should be at least 0.8 of the plain one, and resident memory should grow by less than 64 MiB.

#include "diagnostics/speedtest.h"
#include "tests/support/speedtesttargets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int seconds = 4;

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Bytes per second of `streams` transfers kept running for `ms`, each started again as it ends.
double plainRate(QNetworkAccessManager &network, const std::function<QNetworkReply *()> &start, int streams, int ms,
                 bool upload)
{
    qint64 bytes = 0;
    bool running = true;
    std::function<void()> launch;
    launch = [&] {
        QNetworkReply *reply = start();
        if (upload) {
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                             [&bytes, last = qint64(0)](qint64 sent, qint64) mutable {
                                 bytes += sent - last;
                                 last = sent;
                             });
        } else {
            QObject::connect(reply, &QNetworkReply::readyRead, reply,
                             [&bytes, reply] { bytes += reply->skip(reply->bytesAvailable()); });
        }
        QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
            reply->deleteLater();
            if (running)
                launch();
        });
    };
    for (int i = 0; i < streams; ++i)
        launch();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    running = false;
    const double elapsed = static_cast<double>(clock.elapsed());
    Q_UNUSED(network);
    return bytes * 1000.0 / elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    devservices::SpeedtestService service;
    service.uploadCap = 64 * 1024 * 1024;
    pointSpeedtestAt(service);
    const double before = residentMiB();

    Speedtest test(seconds, seconds, false);
    Speedtest::Result *result = nullptr;
    QEventLoop loop;
    QObject::connect(&test, &DiagnosticTest::finished, &loop, [&](DiagnosticTest::Result *r) {
        result = static_cast<Speedtest::Result *>(r);
        loop.quit();
    });
    QObject::connect(&test, &DiagnosticTest::errorOccurred, &loop,
                     [](const QString &e) { std::fprintf(stderr, "speed test failed: %s\n", qPrintable(e)); });
    test.start();
    loop.exec();
    const double grown = residentMiB() - before;
    if (!result) {
        std::fprintf(stderr, "speed test ended without a result\n");
        return 1;
    }

    QNetworkAccessManager network;
    const QString file = QStringLiteral("http://%1/speedtest/random4000x4000.jpg").arg(service.host());
    const double plainDownload = plainRate(
        network, [&] { return network.get(QNetworkRequest(QUrl(file))); }, 4, seconds * 1000, false);
    const QByteArray body(service.uploadCap, 'a');
    const QUrl sink(QStringLiteral("http://%1/speedtest/upload.php").arg(service.host()));
    const double plainUpload = plainRate(
        network,
        [&] {
            QNetworkRequest request(sink);
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/x-www-form-urlencoded"));
            return network.post(request, body);
        },
        2, seconds * 1000, true);

    const double toMbps = 8.0 / 1e6;
    std::printf("speedtest_download_mbps %.1f\n", result->downloadSpeed * 1.0);
    std::printf("plain_download_mbps %.1f\n", plainDownload * toMbps);
    std::printf("speedtest_download_over_plain %.2f\n", result->downloadSpeed / std::max(plainDownload * toMbps, 1e-9));
    std::printf("speedtest_upload_mbps %.1f\n", result->uploadSpeed * 1.0);
    std::printf("plain_upload_mbps %.1f\n", plainUpload * toMbps);
    std::printf("speedtest_upload_over_plain %.2f\n", result->uploadSpeed / std::max(plainUpload * toMbps, 1e-9));
    std::printf("speedtest_resident_growth_mib %.1f\n", grown);
    return 0;
}
