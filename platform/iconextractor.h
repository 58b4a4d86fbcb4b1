#pragma once

#include "provider.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <string>

namespace platform {

// Icons that belong to executable files. Every failing call leaves its code in lastError():
// ErrorFileNotFound for a missing file, ErrorResourceTypeNotFound for a file without an icon.
class IconExtractor {
public:
    virtual ~IconExtractor() = default;

    // The file's first icon at the system's large-icon size (the image keeps that size).
    virtual std::optional<QImage> largeIcon(const std::wstring &path) = 0;
    // The file's first icon drawn at the given size.
    virtual std::optional<QImage> icon(const std::wstring &path, QSize size) = 0;

    static constexpr int largeIconSize = 32;
};

template <>
struct DefaultBacking<IconExtractor> {
    static std::shared_ptr<IconExtractor> create();
};

} // namespace platform
