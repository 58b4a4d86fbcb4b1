#include "filelog.h"

#include "platform/privatepaths.h"

#include <QString>

#include <cstdio>
#include <stdexcept>

namespace {
std::string narrow(const std::wstring &path)
{
    return QString::fromStdWString(path).toStdString();
}
} // namespace

FileLog::FileLog(const std::wstring &path, int append) : opened_at(std::chrono::system_clock::now())
{
    // The log names the user's addresses and servers: its file is the user's alone, also when
    // an earlier run left it readable by others. The stream then keeps that mode.
    platform::makePrivateFile(QString::fromStdWString(path));
    const auto mode = std::ios::out | (append ? std::ios::app : std::ios::trunc);
    stream.open(narrow(path), mode);
    if (!stream.is_open())
        throw std::runtime_error("Cannot open " + narrow(path) + " in write mode");
}

FileLog::~FileLog()
{
    try {
        stream.close();
    } catch (...) {
    }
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
    std::lock_guard lock(mutex);
    stream << stamp << " [" << log_level_name(level) << "] " << text << '\n';
    stream.flush();
}

void FileLog::flush()
{
    std::lock_guard lock(mutex);
    stream.flush();
}
