#include "currentlanguage.h"

#include "app/quorvanapp.h"
#include "diskstorage.h"

const LanguageEntry &currentLanguage(const DiskStorage &storage)
{
    return languageByLocale(storage.user.language.value().toString());
}

const LanguageEntry &currentLanguage()
{
    const QuorvanApp *app = QuorvanApp::instance();
    if (!app || !app->storage())
        return defaultLanguage();
    return currentLanguage(*app->storage());
}
