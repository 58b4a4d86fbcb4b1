#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>

class ProcessPickerModel;
class QTimer;

// QML singleton that lists the running executables, one row each, for the user to pick from.
// While its monitor runs it looks every second for processes it has not seen yet. GUI thread.
class ProcessPicker final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *model READ model CONSTANT)
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)

public:
    explicit ProcessPicker(QObject *parent = nullptr);
    ProcessPicker(std::chrono::milliseconds interval, QObject *parent);

    QObject *model() const;
    uint numSelected() const;

    Q_INVOKABLE void startMonitor();
    Q_INVOKABLE void startMonitor(const QStringList &ignoreList);
    Q_INVOKABLE void stopMonitor();
    Q_INVOKABLE QStringList getSelectedProcesses() const;
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void numSelectedProcessesChanged(uint val);

private:
    void enumerate_processes();
    static std::wstring process_path(std::uint32_t pid);

    std::chrono::milliseconds interval_;
    ProcessPickerModel *model_;
    QTimer *monitor_timer = nullptr;
    std::unordered_set<std::wstring> ignored_paths;
    std::unordered_set<std::uint32_t> seen_pids;
};
