#pragma once

#include "log.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

// Writes each line to a file, stamped with the time since the file was opened. The file never
// grows past its cap: beyond it the lines so far move to "<path>.1" (replacing an older one)
// and the file starts again, so at most twice the cap lies on disk.
class FileLog final : public Log::Writer {
public:
    static constexpr std::uint64_t DefaultCap = 32ull << 20;

    // append 0 truncates the file; any other value appends. Throws std::runtime_error
    // "Cannot open <path> in write mode" when the file cannot be opened.
    FileLog(const std::wstring &path, int append, std::uint64_t cap = DefaultCap);
    ~FileLog() override;

    void write(int level, const std::string &text) override;
    void flush() override;

    // "%02llu:%02u:%02u.%03u": hours are not wrapped.
    static std::string formatStamp(std::chrono::milliseconds elapsed);

private:
    // Under the mutex; false when the file cannot be opened.
    bool open(bool append);
    void rotate();

    const std::chrono::system_clock::time_point opened_at;
    const std::string path;
    const std::uint64_t cap;
    // Opened close-on-exec: the client's child processes get no handle on the log.
    int fd = -1;
    std::uint64_t size = 0;
    std::mutex mutex;
};
