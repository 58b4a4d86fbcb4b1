#include "wow64fsredirectionguard.h"

#include "platform/systemfolders.h"

Wow64FsRedirectionGuard::Wow64FsRedirectionGuard()
    : folders(platform::get<platform::SystemFolders>()), previous(folders->disableFsRedirection())
{
}

Wow64FsRedirectionGuard::~Wow64FsRedirectionGuard()
{
    if (previous)
        folders->revertFsRedirection(*previous);
}
