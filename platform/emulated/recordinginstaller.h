#pragma once

#include "../installer.h"
#include "../lasterror.h"

#include <QCryptographicHash>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace platform {

// Works on real files through another backing but never starts anything: each start is
// recorded with the arguments and the SHA-256 of what the open file holds at that moment.
class RecordingInstaller final : public Installer {
public:
    struct Start {
        std::wstring path;
        std::vector<std::wstring> arguments;
        QByteArray sha256;
    };

    explicit RecordingInstaller(std::shared_ptr<Installer> files, std::function<void(const Start &)> onStart = {})
        : files_(std::move(files)), onStart_(std::move(onStart))
    {
    }

    std::optional<std::wstring> makePrivateDirectory(const std::wstring &parent) override
    {
        return files_->makePrivateDirectory(parent);
    }
    std::optional<std::intptr_t> open(const std::wstring &path) override { return files_->open(path); }
    std::int64_t read(std::intptr_t file, std::int64_t offset, void *buffer, std::int64_t size) override
    {
        return files_->read(file, offset, buffer, size);
    }
    void close(std::intptr_t file) override { files_->close(file); }

    bool start(std::intptr_t file, const std::wstring &path, const std::vector<std::wstring> &arguments) override
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        char buffer[65536];
        for (std::int64_t offset = 0;;) {
            const std::int64_t got = files_->read(file, offset, buffer, sizeof buffer);
            if (got <= 0)
                break;
            hash.addData(QByteArrayView(buffer, got));
            offset += got;
        }
        Start entry{path, arguments, hash.result()};
        std::lock_guard lock(mutex_);
        starts_.push_back(entry);
        if (onStart_)
            onStart_(entry);
        if (!accept_)
            setLastError(ErrorFileNotFound);
        return accept_;
    }

    std::vector<Start> starts() const
    {
        std::lock_guard lock(mutex_);
        return starts_;
    }
    void setAccept(bool accept)
    {
        std::lock_guard lock(mutex_);
        accept_ = accept;
    }

private:
    std::shared_ptr<Installer> files_;
    std::function<void(const Start &)> onStart_;
    mutable std::mutex mutex_;
    std::vector<Start> starts_;
    bool accept_ = true;
};

} // namespace platform
