/*
 * Saves a byte array by filling a sibling file, flushing it to disk and renaming it over the
 * target, so whoever opens the path gets either the old content or the complete new one. Loading
 * reads the whole file back.
 */
#include "privatefile.h"

#include "platform/linux/posixio.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace devservices {

bool PrivateFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    // The temporary file sits in the target's own directory because rename() cannot move a file
    // across file systems.
    const QByteArray temporary = target + ".tmp";
    ::unlink(temporary.constData());
    // Created 0600 from the start, so the key is never readable by others, not even briefly.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    auto fail = [&](const char *what) {
        if (error)
            *error = QStringLiteral("%1 %2: %3")
                         .arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    if (fd < 0)
        return fail("Cannot create");
    if (!platform::posixio::writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()))) {
        ::close(fd);
        ::unlink(temporary.constData());
        return fail("Cannot write");
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temporary.constData());
        return fail("Cannot write");
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return fail("Cannot replace");
    }
    return true;
}

std::optional<QByteArray> PrivateFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An existing empty file gives an empty array inside the optional, which callers can tell
    // apart from the nullopt of a file that does not open.
    return file.readAll();
}

} // namespace devservices
