/*
 * Looks the language setting up in the language table on every call, keeping no copy, so a changed
 * choice takes effect at the next call.
 */
#include "currentlanguage.h"

#include "core/appservices.h"
#include "diskstorage.h"

const LanguageEntry &currentLanguage(const DiskStorage &storage)
{
    return languageByLocale(storage.user.language.value().toString());
}

const LanguageEntry &currentLanguage()
{
    const AppServices *services = AppServices::instance();
    if (!services || !services->storage())
        return defaultLanguage();
    return currentLanguage(*services->storage());
}
