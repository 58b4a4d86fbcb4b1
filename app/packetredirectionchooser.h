#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

// Picks the packet-redirection method of the next proxy run (0 WinpkFilter, 1 NetFilter SDK)
// from the user's stored choice ("auto", "winpkf" or "nfsdk"), the remote configuration's
// default for "auto", and the drivers this machine can use. An explicit choice whose driver
// cannot be used is rewritten to the one that can; "auto" stays "auto".
class PacketRedirectionChooser {
public:
    struct Inputs {
        std::function<QString()> storedChoice;
        std::function<void(const QString &)> storeChoice;
        // Empty without a remote configuration or when it names no method.
        std::function<QString()> remoteDefault;
        std::function<bool(int method)> isAvailable;
    };

    explicit PacketRedirectionChooser(Inputs inputs) : inputs_(std::move(inputs)) {}

    // The method the choice names before the drivers count: exact "winpkf" is WinpkFilter,
    // anything else (letter case counts) the NetFilter SDK.
    int configured() const;
    // The method in force, or none when neither driver can be used. When the stored choice was
    // rewritten, `changed` is called once with the new method.
    std::optional<int> choose(const std::function<void(int method)> &changed) const;

    // The engine's file version with one trailing ".0" dropped from texts of 4 characters or more.
    static std::string shortEngineVersion(std::string fileVersion);

private:
    Inputs inputs_;
};
