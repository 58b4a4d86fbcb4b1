#include "appiconlookup.h"

// No icon cache exists in this build yet: every request is answered as before sign-in.
bool hasAppIconCache()
{
    return false;
}

QImage loadCachedAppIcon(int)
{
    return {};
}
