#include "savedemail.h"

#include "storage/diskstorage.h"

QString savedEmailForReports(const DiskStorage *storage)
{
    return storage ? storage->user.email.value().toString() : QString();
}
