#pragma once

#include <QFuture>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

class RamCleanup;

// QML singleton behind the RAM cleaner: the memory figures (refreshed when a view asks), one
// cleanup run at a time on the pool with an abort, and the user's exception list kept in the
// store. GUI thread, but for the run itself.
class RamOptimizer final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int ramUsagePerc READ ramUsagePerc NOTIFY ramUsagePercChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int workingSetSize READ workingSetSize NOTIFY workingSetSizeChanged)
    Q_PROPERTY(int workingSetSizePerc READ workingSetSizePerc NOTIFY workingSetSizePercChanged)
    Q_PROPERTY(bool ramOptimizationNeeded READ ramOptimizationNeeded NOTIFY ramOptimizationNeededChanged)
    Q_PROPERTY(bool optimizationRunning READ optimizationRunning NOTIFY optimizationRunningChanged)
    Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)

public:
    explicit RamOptimizer(QObject *parent = nullptr);
    // finishDelay: how long the run shows as running after its task ended.
    RamOptimizer(std::chrono::milliseconds finishDelay, QObject *parent);
    ~RamOptimizer() override;

    int ramUsed() const { return ramUsed_; }
    int ramUsagePerc() const { return ramUsagePerc_; }
    int ramTotal() const { return ramTotal_; }
    int workingSetSize() const { return workingSetSize_; }
    int workingSetSizePerc() const { return workingSetSizePerc_; }
    bool ramOptimizationNeeded() const { return ramOptimizationNeeded_; }
    bool optimizationRunning() const { return optimizationRunning_; }
    QJsonArray exceptions() const { return exceptions_; }

    Q_INVOKABLE bool isAvailable();
    Q_INVOKABLE bool optimizeRam();
    Q_INVOKABLE void abortOptimization();
    Q_INVOKABLE void updateStats();
    Q_INVOKABLE bool addExceptions(const QStringList &exePaths);
    Q_INVOKABLE bool removeExceptions(const QStringList &exePaths);
    Q_INVOKABLE void clearExceptions();
    // The path an allow-list entry takes for a chosen or dropped file: the local file in the
    // system's own separators, "" for a URL that names no local file.
    Q_INVOKABLE static QString pathFromUrl(const QUrl &url);

    struct ExceptionEntry {
        QString path;
        QString name;
    };
    // The stored form read back: the entries of an array (elements that are not objects or
    // have no path skipped); invalid is set for JSON that is neither an array nor empty.
    static std::vector<ExceptionEntry> parse_exceptions(const QByteArray &stored, bool &invalid);

Q_SIGNALS:
    void ramUsedChanged(int value);
    void ramUsagePercChanged(int value);
    void ramTotalChanged(int value);
    void workingSetSizeChanged(int value);
    void workingSetSizePercChanged(int value);
    void ramOptimizationNeededChanged(bool value);
    void optimizationRunningChanged(bool val);
    void exceptionsChanged(QJsonArray exceptions);
    void ramOptimizationDone(bool success, int mbSaved);

private:
    void read_exceptions();
    void write_exceptions();
    void publish_exceptions();
    void reset_exceptions();
    std::uint64_t used_bytes();
    bool run_cleanup();
    void finish_cleanup(std::uint64_t before, bool result);
    RamCleanup &ensureCleaner();

    std::chrono::milliseconds finishDelay_;
    std::unique_ptr<RamCleanup> cleaner;
    std::atomic<bool> abort_requested{false};
    std::vector<ExceptionEntry> exception_list;
    std::unordered_set<std::wstring> exception_paths;
    std::mutex exceptions_mutex;
    QFuture<void> run_;

    int ramUsed_ = 0;
    int ramUsagePerc_ = 0;
    int ramTotal_ = 0;
    int workingSetSize_ = 0;
    int workingSetSizePerc_ = 0;
    bool ramOptimizationNeeded_ = false;
    bool optimizationRunning_ = false;
    QJsonArray exceptions_;
};
