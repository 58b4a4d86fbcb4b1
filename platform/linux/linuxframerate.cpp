/*
 * Serves CPU, GPU and frame-rate readings out of procfs and sysfs, both rooted at paths the
 * constructor takes, and frame rates out of an X11 frame counter. refresh fills in the processor
 * name and the card list, while liveFrame samples utilization and clocks. Utilization is a
 * difference between two liveFrame calls, so lastCpu_ carries state from one to the next. The
 * counter comes into being at the first trackingChanged that turns tracking on, and liveFps has
 * nothing to report before that.
 */
#include "../emulated/emulatedframerate.h"
#include "../scenario.h"
#include "x11framecounter.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <sstream>

namespace platform {
namespace {

QByteArray readFile(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 1 MiB is read. A file that cannot be opened and an empty one look the same to
    // callers, who treat both as a missing value.
    return file.read(1 << 20);
}

// The whole lines within the first `bytes` of a file, in one read. The kernel writes
// /proc/cpuinfo one processor at a time, as far as the reader asks, and each processor's clock it
// reports costs it a moment of that processor: the head holds the first processor's lines.
QByteArray readHead(const std::string &path, qint64 bytes)
{
    QFile file(QString::fromStdString(path));
    // Unbuffered keeps QFile from reading ahead, which would make the kernel produce more
    // processors than the bytes asked for.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QByteArray head = file.read(bytes);
    // A full read may stop inside a line, and a clock of 2400 cut to 24 would still parse, so the
    // tail after the last newline goes. Without a newline, lastIndexOf gives -1 and the result is
    // empty. A shorter read reached the end and stays whole.
    if (head.size() == bytes)
        head.truncate(head.lastIndexOf('\n') + 1);
    return head;
}

// The "model name" or "cpu MHz" line of the first processor.
QByteArray cpuinfoField(const QByteArray &cpuinfo, const QByteArray &field)
{
    for (const QByteArray &line : cpuinfo.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == field)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// The current clock of a card in MHz: Intel's gt_cur_freq_mhz, or AMD's starred level of
// pp_dpm_sclk ("1: 1800Mhz *").
double gpuClock(const std::string &card)
{
    bool ok = false;
    const double intel = readFile(card + "/gt_cur_freq_mhz").trimmed().toDouble(&ok);
    if (ok)
        return intel;
    for (const QByteArray &line : readFile(card + "/device/pp_dpm_sclk").split('\n')) {
        if (!line.trimmed().endsWith('*'))
            continue;
        // "1: 1800Mhz *" becomes "1800Mhz *" after the colon, then "1800" before the unit, and so
        // 1800.
        QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
        value = value.left(value.toLower().indexOf("mhz"));
        const double mhz = value.toDouble(&ok);
        if (ok)
            return mhz;
    }
    return 0;
}

} // namespace

LinuxFrameRateService::LinuxFrameRateService(std::string procRoot, std::string sysRoot,
                                             std::function<std::chrono::steady_clock::time_point()> frameClock)
    : proc_(std::move(procRoot)), sys_(std::move(sysRoot)), frameClock_(std::move(frameClock))
{
    if (const Scenario *scenario = Scenario::current()) {
        const QJsonObject feed = scenario->section(QStringLiteral("frameRate"));
        // Keys are process ids in decimal; a key that does not parse, or a value that is not a
        // number, is skipped.
        for (auto it = feed.begin(); it != feed.end(); ++it) {
            bool ok = false;
            const std::uint32_t pid = it.key().toUInt(&ok);
            if (ok && it.value().isDouble())
                fps_[pid] = it.value().toDouble();
        }
    }
}

void LinuxFrameRateService::refresh()
{
    cpuName_ = cpuinfoField(readFile(proc_ + "/cpuinfo"), "model name").toStdString();
    // The list is rebuilt from scratch and ids restart at 0, so an id is a position among the
    // cards found by this refresh.
    devices_.clear();
    const QDir drm(QString::fromStdString(sys_ + "/class/drm"));
    const QStringList cards = drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System, QDir::Name);
    std::uint32_t id = 0;
    for (const QString &card : cards) {
        if (card.contains(QLatin1Char('-'))) // a connector, not a card
            continue;
        const std::string path = drm.filePath(card).toStdString();
        PmDevice device;
        device.id = id++;
        device.type = PmDeviceTypeGraphicsAdapter;
        bool ok = false;
        device.vendor = readFile(path + "/device/vendor").trimmed().toUInt(&ok, 16);
        device.name = readFile(path + "/device/product_name").trimmed().toStdString();
        if (device.name.empty())
            device.name = "GPU";
        devices_.push_back(device);
    }
}

std::optional<TableFrameRateService::Frame> LinuxFrameRateService::liveFrame()
{
    // "cpu  user nice system idle iowait irq softirq steal ..."
    const QByteArray stat = readFile(proc_ + "/stat");
    const QByteArray first = stat.left(stat.indexOf('\n'));
    const QList<QByteArray> fields = first.simplified().split(' ');
    if (fields.size() < 5 || fields[0] != "cpu")
        return std::nullopt;
    std::uint64_t total = 0, idle = 0;
    for (int i = 1; i < fields.size(); ++i) {
        bool ok = false;
        const std::uint64_t value = fields[i].toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        if (i <= 8) // guest time is already counted in user time
            total += value;
        // Idle and iowait, fields 4 and 5, both count as time not spent working.
        if (i == 4 || i == 5)
            idle += value;
    }
    const std::uint64_t busy = total - idle;
    double usage = 0;
    // From busy 300 of 1000 ticks to busy 350 of 1200, usage is 100 * 50 / 200 = 25. The first
    // call has no earlier sample and gives 0; so do counters that stand still or run backwards,
    // which would otherwise divide by zero or wrap around.
    if (lastCpu_ && total > lastCpu_->second && busy >= lastCpu_->first)
        usage = 100.0 * double(busy - lastCpu_->first) / double(total - lastCpu_->second);
    lastCpu_ = std::make_pair(busy, total);

    bool ok = false;
    // The file holds kHz: 2400000 becomes 2400 MHz.
    double clock =
        readFile(sys_ + "/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq").trimmed().toDouble(&ok) / 1000.0;
    if (!ok) {
        const std::string cpuinfo = proc_ + "/cpuinfo";
        QByteArray mhz = cpuinfoField(readHead(cpuinfo, 2048), "cpu MHz");
        // The whole file is read only when its head held no clock line; if that fails too, the
        // clock is 0.
        if (mhz.isEmpty())
            mhz = cpuinfoField(readFile(cpuinfo), "cpu MHz");
        clock = mhz.toDouble();
    }
    double gpu = 0;
    const QDir drm(QString::fromStdString(sys_ + "/class/drm"));
    for (const QString &card : drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::System, QDir::Name)) {
        // The first card with a clock above 0 wins; if none has one, gpu stays 0.
        if (!card.contains(QLatin1Char('-')) && (gpu = gpuClock(drm.filePath(card).toStdString())) > 0)
            break;
    }
    return Frame{{PmMetricCpuUtilization, usage}, {PmMetricCpuFrequency, clock}, {PmMetricGpuFrequency, gpu}};
}

// Defaulted here, where X11FrameCounter is a complete type, as destroying frames_ requires.
LinuxFrameRateService::~LinuxFrameRateService() = default;

void LinuxFrameRateService::trackingChanged(std::uint32_t pid, bool tracked)
{
    if (tracked && !framesTried_) {
        // Set before the attempt, so a failed one is not repeated; frames_ then stays null and
        // later calls return early.
        framesTried_ = true;
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            frames_ = std::make_unique<X11FrameCounter>(QByteArray(), frameClock_);
            if (!frames_->isAvailable())
                frames_.reset();
        }
    }
    if (!frames_ || pid == 0)
        return;
    if (tracked)
        frames_->track(pid);
    else
        frames_->untrack(pid);
}

std::optional<double> LinuxFrameRateService::liveFps(std::uint32_t pid)
{
    return frames_ ? frames_->fps(pid) : std::nullopt;
}

bool LinuxFrameRateService::processExists(std::uint32_t pid)
{
    return QFile::exists(QString::fromStdString(proc_ + "/" + std::to_string(pid)));
}

std::shared_ptr<FrameRateService> DefaultBacking<FrameRateService>::create()
{
    return std::make_shared<LinuxFrameRateService>();
}

} // namespace platform
