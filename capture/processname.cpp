#include "processname.h"

#include <QString>

std::wstring lowerProcessName(const std::wstring &name)
{
    return QString::fromStdWString(name).toLower().toStdWString();
}
