#pragma once

#include <QString>

// What the client keeps on disk (settings with saved credentials, the log, crash reports, the
// key that protects secrets, caches of what the user looked at) is its user's alone: every
// folder and file it makes there is owner-only.
namespace platform {

// From now on, whatever this process and its children create is their user's only, whatever
// mode the creating call asks for (Qt's own caches included). Call first thing in main.
void restrictNewFilesToOwner();

// Creates `path` and each missing folder above it, readable by the user only, and takes group
// and other access away from `path` itself when it existed already. Folders above it that
// existed are left as they are. False when `path` is not a folder the user can make private.
bool makePrivateFolder(const QString &path);

// Creates `path` as an empty file readable by its owner only when it is missing, and takes
// group and other access away from an existing one; its content stays. A symbolic link is not
// followed. False when `path` is not a regular file the user can make private.
bool makePrivateFile(const QString &path);

} // namespace platform
