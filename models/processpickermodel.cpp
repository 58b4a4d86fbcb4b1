#include "processpickermodel.h"

#include "system/processutils.h"
#include "system/systeminfo.h"

ProcessPickerModel::ProcessPickerModel(QObject *parent) : QAbstractListModel(parent) {}

int ProcessPickerModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children (what item views and the model tester ask).
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ProcessPickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return {};
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("%1 (%2)").arg(row.name.isEmpty() ? row.process : row.name, row.process);
    case Qt::DecorationRole: return QStringLiteral("image://icon/%1").arg(row.path);
    case Qt::CheckStateRole: return row.checked;
    case ExePathRole: return row.path;
    case NameRole: return row.name;
    case ProcessRole: return row.process;
    default: return {};
    }
}

bool ProcessPickerModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    Row &row = rows_[static_cast<std::size_t>(index.row())];
    // A view may hand over Qt::Checked (2) as well as a bool.
    const bool checked = value.typeId() == QMetaType::Bool ? value.toBool() : value.toInt() != Qt::Unchecked;
    if (row.checked == checked)
        return true;
    row.checked = checked;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    numSelected_ = checked ? numSelected_ + 1 : numSelected_ - 1;
    Q_EMIT numSelectedProcessesChanged(numSelected_);
    return true;
}

Qt::ItemFlags ProcessPickerModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractListModel::flags(index);
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

QHash<int, QByteArray> ProcessPickerModel::roleNames() const
{
    return {
        {Qt::DisplayRole, "display"},
        {Qt::DecorationRole, "decoration"},
        {Qt::CheckStateRole, "checkState"},
        {ExePathRole, "exePath"},
        {NameRole, "name"},
        {ProcessRole, "process"},
    };
}

void ProcessPickerModel::addProcess(std::uint32_t pid, const std::wstring &path)
{
    if (!paths_.count(path))
        addProcess(pid, path, ProcessUtils::image_name(pid));
}

void ProcessPickerModel::addProcess(std::uint32_t, const std::wstring &path, const std::wstring &imageName)
{
    if (paths_.count(path))
        return;
    Row row{QString::fromStdWString(path), QString::fromStdWString(imageName), SystemInfo::product_name(path), false};
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    paths_.insert(path);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void ProcessPickerModel::clear()
{
    beginResetModel();
    rows_.clear();
    paths_.clear();
    numSelected_ = 0;
    endResetModel();
    // Told once the reset is complete, so that a listener that reads the model finds it whole.
    Q_EMIT numSelectedProcessesChanged(0);
}
