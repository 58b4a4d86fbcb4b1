#include "privatepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t groupAndOther = S_IRWXG | S_IRWXO;

bool withoutGroupAndOther(int fd, const struct stat &info)
{
    if ((info.st_mode & groupAndOther) == 0)
        return true;
    return ::fchmod(fd, info.st_mode & ~groupAndOther & 07777) == 0;
}

} // namespace

void restrictNewFilesToOwner()
{
    ::umask(groupAndOther);
}

bool makePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());

    // The missing folders, from the deepest existing one down to `path`.
    QStringList missing;
    for (QString folder = absolute; !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
    }

    const int fd = ::open(QFile::encodeName(absolute).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
                    && withoutGroupAndOther(fd, info);
    ::close(fd);
    return ok;
}

bool makePrivateFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    // O_NONBLOCK: a planted FIFO must not hang the open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
                    && withoutGroupAndOther(fd, info);
    ::close(fd);
    return ok;
}

} // namespace platform
