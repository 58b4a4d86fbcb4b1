#include "wow64fsredirectionguard.h"

#include "platform/systemfolders.h"

Wow64FsRedirectionGuard::Wow64FsRedirectionGuard()
    : previous(platform::get<platform::SystemFolders>()->disableFsRedirection())
{
}

Wow64FsRedirectionGuard::~Wow64FsRedirectionGuard()
{
    if (previous)
        platform::get<platform::SystemFolders>()->revertFsRedirection(*previous);
}
