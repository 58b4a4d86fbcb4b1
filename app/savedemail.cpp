#include "savedemail.h"

QString savedEmailForReports()
{
    return {};
}
