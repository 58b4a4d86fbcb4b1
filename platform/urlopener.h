#pragma once

#include "provider.h"

#include <QUrl>

namespace platform {

// Shows an address to the user in the default web browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Only http and https addresses are opened; anything else is refused. True when the
    // browser was asked to show it.
    virtual bool open(const QUrl &url) = 0;

    static bool isWebAddress(const QUrl &url)
    {
        return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    }
};

template <>
struct DefaultBacking<UrlOpener> {
    static std::shared_ptr<UrlOpener> create();
};

} // namespace platform
