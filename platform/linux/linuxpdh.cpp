#include "../pdh.h"

#include <QDir>
#include <QFile>

namespace platform {

// The one counter the client samples is the GPU load; the kernel's drm devices that report
// it (amdgpu and others) give one instance each.
std::shared_ptr<Pdh> DefaultBacking<Pdh>::create()
{
    auto pdh = std::make_shared<EmulatedPdh>();
    pdh->setSource(L"\\GPU Engine(*)\\Utilization Percentage", [] {
        std::vector<double> values;
        const QDir drm(QStringLiteral("/sys/class/drm"));
        for (const QString &card : drm.entryList({QStringLiteral("card*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (card.contains(u'-'))
                continue; // a connector, not a device
            QFile busy(drm.filePath(card + QStringLiteral("/device/gpu_busy_percent")));
            if (!busy.open(QIODevice::ReadOnly))
                continue;
            bool ok = false;
            const double value = busy.readAll().trimmed().toDouble(&ok);
            if (ok)
                values.push_back(value);
        }
        return values;
    });
    return pdh;
}

} // namespace platform
