#include "../urlopener.h"

#include <QDesktopServices>

namespace platform {
namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl &url) override { return isWebAddress(url) && QDesktopServices::openUrl(url); }
};

} // namespace

std::shared_ptr<UrlOpener> DefaultBacking<UrlOpener>::create()
{
    return std::make_shared<DesktopUrlOpener>();
}

} // namespace platform
