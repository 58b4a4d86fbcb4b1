/*
 * Answers folder calls from stored strings and codes, and logs redirection switches and removals
 * as lines of text. The setters decide what later calls return, and journal() hands back a copy of
 * the log. One mutex guards all the fields, so settings and calls may come from different threads.
 */
#pragma once

#include "../lasterror.h"
#include "../systemfolders.h"

#include <mutex>
#include <vector>

namespace platform {

// A Windows installation that exists nowhere: its folders are names, removing one is recorded,
// and the disk is never touched.
class EmulatedSystemFolders final : public SystemFolders {
public:
    std::optional<std::wstring> systemDirectory() override
    {
        std::lock_guard lock(mutex_);
        // Zero means success; any other code goes to setLastError, and the caller gets an empty
        // result.
        if (systemDirectoryError_) {
            setLastError(systemDirectoryError_);
            return std::nullopt;
        }
        return windows_ + L"\\system32";
    }

    // The folder asked for is ignored: each one yields the Windows folder itself. With a nonzero
    // result, path stays as it was.
    std::int32_t knownFolderPath(KnownFolder, std::wstring &path) override
    {
        std::lock_guard lock(mutex_);
        if (knownFolderResult_ == 0)
            path = windows_;
        return knownFolderResult_;
    }

    std::optional<std::intptr_t> disableFsRedirection() override
    {
        std::lock_guard lock(mutex_);
        // Logged before the outcome is decided, so a refused switch appears in the journal too.
        journal_.push_back(L"disable redirection");
        if (!hasRedirection_)
            return std::nullopt;
        // The state to hand back: revertFsRedirection compares with this same number, so the two
        // must change together.
        return 0x5EED;
    }

    void revertFsRedirection(std::intptr_t previous) override
    {
        std::lock_guard lock(mutex_);
        journal_.push_back(previous == 0x5EED ? L"revert redirection" : L"revert redirection with a wrong state");
    }

    std::error_code removeTree(const std::wstring &path) override
    {
        std::lock_guard lock(mutex_);
        journal_.push_back(L"remove " + path);
        // After failRemovals(2) two removals report busy and the third succeeds; all three are in
        // the journal.
        if (removeFailures_ > 0) {
            --removeFailures_;
            return std::make_error_code(std::errc::device_or_resource_busy);
        }
        return {};
    }

    // "C:\Windows" unless a test moves it.
    void setWindowsFolder(std::wstring path)
    {
        std::lock_guard lock(mutex_);
        windows_ = std::move(path);
    }
    void failSystemDirectory(std::uint32_t error)
    {
        std::lock_guard lock(mutex_);
        systemDirectoryError_ = error;
    }
    void setKnownFolderResult(std::int32_t result)
    {
        std::lock_guard lock(mutex_);
        knownFolderResult_ = result;
    }
    void setHasRedirection(bool has)
    {
        std::lock_guard lock(mutex_);
        hasRedirection_ = has;
    }
    // The next removals fail, as a folder whose files are in use does.
    void failRemovals(int count)
    {
        std::lock_guard lock(mutex_);
        removeFailures_ = count;
    }
    // Redirection switches and removals, in order.
    std::vector<std::wstring> journal() const
    {
        std::lock_guard lock(mutex_);
        return journal_;
    }

private:
    mutable std::mutex mutex_;
    std::wstring windows_ = L"C:\\Windows";
    std::uint32_t systemDirectoryError_ = 0;
    std::int32_t knownFolderResult_ = 0;
    bool hasRedirection_ = false;
    int removeFailures_ = 0;
    std::vector<std::wstring> journal_;
};

} // namespace platform
