#include "filelog.h"

#include "platform/privatepaths.h"

#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace {
std::string narrow(const std::wstring &path)
{
    return QString::fromStdWString(path).toStdString();
}
} // namespace

FileLog::FileLog(const std::wstring &path, int append, std::uint64_t cap)
    : opened_at(std::chrono::system_clock::now()), path(narrow(path)), cap(cap)
{
    if (!open(append != 0))
        throw std::runtime_error("Cannot open " + this->path + " in write mode");
}

FileLog::~FileLog()
{
    if (fd >= 0)
        ::close(fd);
}

bool FileLog::open(bool append)
{
    // The log names the user's addresses and servers: its file is the user's alone, also when
    // an earlier run left it readable by others.
    platform::makePrivateFile(QString::fromStdString(path));
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC), 0600);
    if (fd < 0)
        return false;
    struct stat info {};
    size = ::fstat(fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    return true;
}

void FileLog::rotate()
{
    ::close(fd);
    fd = -1;
    const std::string older = path + ".1";
    ::rename(path.c_str(), older.c_str());
    open(false);
}

std::string FileLog::formatStamp(std::chrono::milliseconds elapsed)
{
    long long ms = elapsed.count();
    if (ms < 0)
        ms = 0; // the system clock was set back since the file was opened
    const auto total = static_cast<unsigned long long>(ms);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02llu:%02u:%02u.%03u", total / 3600000ULL,
                  static_cast<unsigned>(total / 60000ULL % 60), static_cast<unsigned>(total / 1000ULL % 60),
                  static_cast<unsigned>(total % 1000ULL));
    return buffer;
}

void FileLog::write(int level, const std::string &text)
{
    const std::string stamp = formatStamp(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now() - opened_at));
    std::string line;
    line.reserve(stamp.size() + text.size() + 16);
    line.append(stamp).append(" [").append(log_level_name(level)).append("] ").append(text).push_back('\n');
    std::lock_guard lock(mutex);
    if (fd >= 0 && size > 0 && size + line.size() > cap)
        rotate();
    if (fd < 0)
        return;
    // One write per line, each reaching the file at once.
    const char *data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
        size += static_cast<std::uint64_t>(written);
    }
}

void FileLog::flush()
{
    // Every line is handed to the system as it is written: nothing waits here.
}
