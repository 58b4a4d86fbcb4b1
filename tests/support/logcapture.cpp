/*
 * Keeps log lines in memory for a test to search or wait for. One writer, shared by all captures,
 * appends under its mutex while its active flag is set; a capture's constructor empties the list
 * and sets the flag, and its destructor undoes both. Since the list is shared, captures must not
 * overlap: a second one would wipe the first one's lines.
 */
#include "logcapture.h"

#include <condition_variable>

namespace {
class RecordingWriter final : public Log::Writer {
public:
    void write(int level, const std::string &text) override
    {
        {
            std::lock_guard lock(mutex);
            if (!active)
                return;
            lines.push_back({level, text});
        }
        // Notified after the lock is released, so a woken waiter can take the mutex at once.
        written.notify_all();
    }
    std::mutex mutex;
    std::condition_variable written;
    bool active = false;
    std::vector<LogCapture::Line> lines;
};

std::shared_ptr<RecordingWriter> recorder()
{
    static std::shared_ptr<RecordingWriter> writer = [] {
        auto w = std::make_shared<RecordingWriter>();
        Log::create()->addWriter(w);
        return w;
    }();
    return writer;
}
} // namespace

LogCapture::LogCapture()
{
    auto w = recorder();
    std::lock_guard lock(w->mutex);
    w->lines.clear();
    w->active = true;
}

LogCapture::~LogCapture()
{
    auto w = recorder();
    std::lock_guard lock(w->mutex);
    w->active = false;
    w->lines.clear();
}

std::vector<LogCapture::Line> LogCapture::lines() const
{
    auto w = recorder();
    std::lock_guard lock(w->mutex);
    // Returns a copy, so callers can walk it while other threads go on logging.
    return w->lines;
}

QStringList LogCapture::texts() const
{
    QStringList out;
    for (const auto &line : lines())
        out << QString::fromStdString(line.text);
    return out;
}

bool LogCapture::contains(const std::string &text, int level) const
{
    for (const auto &line : lines()) {
        // A negative level matches lines of every level.
        if (line.text.find(text) != std::string::npos && (level < 0 || line.level == level))
            return true;
    }
    return false;
}

bool LogCapture::waitFor(const std::string &text, std::chrono::milliseconds timeout) const
{
    auto w = recorder();
    std::unique_lock lock(w->mutex);
    // The condition is tested before the first sleep, so a line already recorded returns true at
    // once. The wait gives up the mutex, which lets writers in.
    return w->written.wait_for(lock, timeout, [&] {
        for (const auto &line : w->lines) {
            if (line.text.find(text) != std::string::npos)
                return true;
        }
        return false;
    });
}

void LogCapture::clear()
{
    auto w = recorder();
    std::lock_guard lock(w->mutex);
    w->lines.clear();
}
