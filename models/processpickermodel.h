#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// Running executables with a check box each, one row per executable path, for the process
// picker.
class ProcessPickerModel final : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)

public:
    enum ModelRoles {
        ExePath = Qt::UserRole,
        Name,
        Process,
    };
    Q_ENUM(ModelRoles)
    // The names the process picker reads them by.
    static constexpr int ExePathRole = ExePath;
    static constexpr int NameRole = Name;
    static constexpr int ProcessRole = Process;

    explicit ProcessPickerModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    uint numSelected() const { return numSelected_; }

    // Adds a row for the path unless it is listed already (exact comparison).
    void addProcess(std::uint32_t pid, const std::wstring &path);
    // The same with the image name already known (from the snapshot being walked), which
    // spares a walk of every process per new row.
    void addProcess(std::uint32_t pid, const std::wstring &path, const std::wstring &imageName);
    void clear();

Q_SIGNALS:
    void numSelectedProcessesChanged(uint val);

private:
    struct Row {
        QString path;
        QString process;
        QString name;
        bool checked = false;
    };
    std::vector<Row> rows_;
    std::unordered_set<std::wstring> paths_;
    uint numSelected_ = 0;
};
