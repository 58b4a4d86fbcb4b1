#pragma once

#include "log.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>

// Writes each line to a file, stamped with the time since the file was opened.
class FileLog final : public Log::Writer {
public:
    // append 0 truncates the file; any other value appends. Throws std::runtime_error
    // "Cannot open <path> in write mode" when the file cannot be opened.
    FileLog(const std::wstring &path, int append);
    ~FileLog() override;

    void write(int level, const std::string &text) override;
    void flush() override;

    // "%02llu:%02u:%02u.%03u": hours are not wrapped.
    static std::string formatStamp(std::chrono::milliseconds elapsed);

private:
    const std::chrono::system_clock::time_point opened_at;
    std::fstream stream;
    std::mutex mutex;
};
