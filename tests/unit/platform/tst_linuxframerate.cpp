#include "platform/emulated/emulatedframerate.h"
#include "tests/support/testgroup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace platform;

namespace {

void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A /proc and /sys of two cards (one named, one not) and a connector.
struct Tree {
    QTemporaryDir dir;
    QString proc = dir.filePath(QStringLiteral("proc"));
    QString sys = dir.filePath(QStringLiteral("sys"));
    Tree()
    {
        write(proc + "/cpuinfo",
              "processor\t: 0\nmodel name\t: Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz\ncpu MHz\t\t: 3600.000\n");
        write(proc + "/stat", "cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 1 2 3\n");
        QDir().mkpath(proc + "/4242");
        write(sys + "/class/drm/card0/device/vendor", "0x1002\n");
        write(sys + "/class/drm/card0/device/pp_dpm_sclk", "0: 500Mhz\n1: 1800Mhz *\n");
        write(sys + "/class/drm/card1/device/product_name", "Arc A770\n");
        write(sys + "/class/drm/card1/gt_cur_freq_mhz", "2100\n");
        QDir().mkpath(sys + "/class/drm/card0-DP-1");
    }
};

struct Session {
    LinuxFrameRateService &service;
    PmHandle session = 0, query = 0;
    std::vector<PmQueryElement> elements{
        {PmMetricCpuUtilization, 1, 0, 0}, {PmMetricCpuFrequency, 1, 0, 0}, {PmMetricGpuFrequency, 1, 0, 0}};
    std::uint32_t blobSize = 0;
    explicit Session(LinuxFrameRateService &s) : service(s)
    {
        QCOMPARE(service.openSession(session), 0u);
        QCOMPARE(service.registerFrameQuery(session, query, elements.data(), elements.size(), blobSize), 0u);
    }
    // The one record of a poll, or nothing.
    std::vector<double> poll()
    {
        std::vector<std::uint8_t> blobs(std::size_t(blobSize) * 32);
        std::uint32_t count = 32;
        if (service.consumeFrames(query, 0, blobs.data(), count) != 0 || count == 0)
            return {};
        std::vector<double> values;
        for (const auto &e : elements) {
            double v;
            std::memcpy(&v, blobs.data() + e.dataOffset, sizeof v);
            values.push_back(v);
        }
        return values;
    }
};

} // namespace

class TestLinuxFrameRate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsNamesDevicesAndOneRecordPerPoll()
    {
        Tree t;
        LinuxFrameRateService service(t.proc.toStdString(), t.sys.toStdString());
        Session s(service);
        std::array<std::uint8_t, PmMaxTextBytes> text{};
        QCOMPARE(service.pollStaticQuery(s.session, {PmMetricCpuName, 0, 0, 0}, 0, text.data(), text.size()), 0u);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char *>(text.data())),
                 QStringLiteral("Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz"));

        const PmIntrospectionRoot *root = nullptr;
        QCOMPARE(service.getIntrospectionRoot(s.session, root), 0u);
        QVERIFY(root);
        QCOMPARE(root->devices.size(), std::size_t(2));
        QCOMPARE(root->devices[0].name, std::string("GPU"));
        QCOMPARE(root->devices[0].vendor, 0x1002u);
        QCOMPARE(root->devices[1].name, std::string("Arc A770"));
        QCOMPARE(service.freeIntrospectionRoot(root), 0u);

        QCOMPARE(service.startTracking(s.session, 0), 0u);
        QCOMPARE(s.poll(), (std::vector<double>{0, 3600, 1800})); // no earlier reading: no use yet
        write(t.proc + "/stat", "cpu  150 0 150 900 0 0 0 0 0 0\n");
        write(t.sys + "/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "4200000\n");
        QCOMPARE(s.poll(), (std::vector<double>{50, 4200, 1800}));

        write(t.proc + "/stat", "cpu  garbage\n");
        QVERIFY(s.poll().empty());
    }

    // Without cpufreq the clock is the first processor's "cpu MHz", read from the head of
    // cpuinfo; a head that cuts that line, or ends before it, is read whole.
    void readsTheFirstProcessorsClockFromCpuinfo_data()
    {
        QTest::addColumn<QByteArray>("cpuinfo");
        QTest::addColumn<double>("clock");
        QByteArray many = "processor\t: 0\ncpu MHz\t\t: 3600.000\n\n";
        for (int i = 1; i < 64; ++i)
            many += "processor\t: " + QByteArray::number(i) + "\ncpu MHz\t\t: 1200.000\n\n";
        QTest::newRow("many processors") << many << 3600.0;
        const QByteArray cut = "processor\t: 0\nflags\t\t: " + QByteArray(2048 - 31, 'x') + "\ncpu MHz\t\t: 3600.000\n";
        QVERIFY(cut.indexOf("cpu MHz") < 2048 && cut.indexOf("3600") > 2048);
        QTest::newRow("line cut by the head") << cut << 3600.0;
        QTest::newRow("after the head") << "processor\t: 0\nflags\t\t: " + QByteArray(5000, 'x')
                                               + "\ncpu MHz\t\t: 2900.5\n"
                                        << 2900.0;
    }

    void readsTheFirstProcessorsClockFromCpuinfo()
    {
        QFETCH(QByteArray, cpuinfo);
        QFETCH(double, clock);
        Tree t;
        write(t.proc + "/cpuinfo", cpuinfo);
        LinuxFrameRateService service(t.proc.toStdString(), t.sys.toStdString());
        Session s(service);
        QCOMPARE(service.startTracking(s.session, 0), 0u);
        const std::vector<double> values = s.poll();
        QCOMPARE(values.size(), std::size_t(3));
        QCOMPARE(std::floor(values[1]), clock);
    }

    void trackingAProcessThatIsGoneFails()
    {
        Tree t;
        LinuxFrameRateService service(t.proc.toStdString(), t.sys.toStdString());
        Session s(service);
        QCOMPARE(service.startTracking(s.session, 4242), 0u);
        QCOMPARE(service.startTracking(s.session, 4243), PmStatusInvalidPid);
        // No feed: no frame rate.
        PmHandle dynamic = 0;
        PmQueryElement fps{PmMetricDisplayedFps, 1, 0, 0};
        QCOMPARE(service.registerDynamicQuery(s.session, dynamic, &fps, 1, 500, 0), 0u);
        std::array<std::uint8_t, 8> blob{};
        std::uint32_t chains = 1;
        QCOMPARE(service.pollDynamicQuery(dynamic, 4242, blob.data(), chains), PmStatusNoData);
    }
};

QUORVAN_TEST_GUILESS(tst_linuxframerate, TestLinuxFrameRate)
#include "tst_linuxframerate.moc"
