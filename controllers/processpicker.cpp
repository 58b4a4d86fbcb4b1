#include "processpicker.h"

#include "core/log.h"
#include "models/processpickermodel.h"
#include "platform/lasterror.h"
#include "platform/processtable.h"

#include <QTimer>

#include <boost/format.hpp>

ProcessPicker::ProcessPicker(QObject *parent) : ProcessPicker(std::chrono::milliseconds(1000), parent) {}

ProcessPicker::ProcessPicker(std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent), interval_(interval), model_(new ProcessPickerModel(this))
{
    connect(model_, &ProcessPickerModel::numSelectedProcessesChanged, this,
            &ProcessPicker::numSelectedProcessesChanged);
}

QObject *ProcessPicker::model() const
{
    return model_;
}

uint ProcessPicker::numSelected() const
{
    return model_->numSelected();
}

void ProcessPicker::startMonitor()
{
    startMonitor(QStringList());
}

void ProcessPicker::startMonitor(const QStringList &ignoreList)
{
    if (monitor_timer)
        return;
    ignored_paths.clear();
    for (const QString &path : ignoreList)
        ignored_paths.insert(path.toStdWString());
    model_->clear();
    seen_pids.clear();
    enumerate_processes();
    monitor_timer = new QTimer(this);
    connect(monitor_timer, &QTimer::timeout, this, &ProcessPicker::enumerate_processes);
    monitor_timer->start(interval_);
}

void ProcessPicker::stopMonitor()
{
    if (!monitor_timer)
        return;
    monitor_timer->stop();
    monitor_timer->deleteLater();
    monitor_timer = nullptr;
}

QStringList ProcessPicker::getSelectedProcesses() const
{
    QStringList selected;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row, 0);
        if (model_->data(index, Qt::CheckStateRole).toBool())
            selected.append(model_->data(index, ProcessPickerModel::ExePathRole).toString());
    }
    return selected;
}

void ProcessPicker::clear()
{
    model_->clear();
}

void ProcessPicker::enumerate_processes()
{
    try {
        auto table = platform::get<platform::ProcessTable>();
        const auto snapshot = table->snapshot();
        if (!snapshot) {
            log_error_fmt(boost::format("[Processes] Getting running processes failed: %1%") % platform::lastError());
            return;
        }
        const std::uint32_t self = table->currentProcessId();
        for (const auto &entry : *snapshot) {
            if (entry.pid == self || !seen_pids.insert(entry.pid).second)
                continue;
            const std::wstring path = process_path(entry.pid);
            if (path.empty()) {
                log_debug_fmt(boost::format("[Processes] Ignoring process %1% because path is unknown") % entry.pid);
                continue;
            }
            if (ignored_paths.count(path))
                continue;
            model_->addProcess(entry.pid, path, entry.exeFile);
        }
    } catch (const std::exception &e) {
        log_error(std::string("[Processes] ") + e.what());
    }
}

std::wstring ProcessPicker::process_path(std::uint32_t pid)
{
    auto table = platform::get<platform::ProcessTable>();
    const auto handle = table->open(pid, platform::ProcessQueryLimitedInformation | platform::ProcessVmRead);
    if (!handle) {
        log_debug_fmt(boost::format("[Processes] OpenProcess failed (%1%)") % platform::lastError());
        return {};
    }
    const auto path = table->fullImagePath(*handle, 520, nullptr);
    if (!path)
        log_debug_fmt(boost::format("[Processes] GetModuleFileNameEx failed (%1%)") % platform::lastError());
    table->close(*handle);
    return path.value_or(std::wstring());
}
