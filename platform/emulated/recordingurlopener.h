#pragma once

#include "../urlopener.h"

#include <QList>

#include <functional>
#include <mutex>

namespace platform {

// Opens nothing: records each address and hands it to the test's browser, when one is set.
class RecordingUrlOpener final : public UrlOpener {
public:
    using Browser = std::function<void(const QUrl &)>;

    explicit RecordingUrlOpener(Browser browser = {}) : browser_(std::move(browser)) {}

    bool open(const QUrl &url) override
    {
        if (!isWebAddress(url))
            return false;
        {
            std::lock_guard lock(mutex_);
            opened_.append(url);
        }
        if (browser_)
            browser_(url);
        return true;
    }

    QList<QUrl> opened() const
    {
        std::lock_guard lock(mutex_);
        return opened_;
    }

private:
    Browser browser_;
    mutable std::mutex mutex_;
    QList<QUrl> opened_;
};

} // namespace platform
