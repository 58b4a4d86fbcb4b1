#include "../nativeentrypoints.h"
#include "../scenario.h"

#include <QJsonArray>
#include <QJsonObject>

namespace platform {
namespace {

// None of these entry points exists here: every caller takes its fall-back path, except the
// memory cleaner's, whose system-wide requests are recorded and answer success.
class LinuxNativeEntryPoints final : public NativeEntryPoints {
public:
    SetThreadErrorModeFn setThreadErrorMode() override { return {}; }
    NtQuerySystemInformationFn ntQuerySystemInformation() override { return {}; }
    NtSetSystemInformationFn ntSetSystemInformation() override
    {
        // A scenario can take the entry point away, as a system that refuses it to the client.
        if (const Scenario *scenario = Scenario::current(); scenario
                                                            && scenario->section(QStringLiteral("ramCleaner"))
                                                                       .value(QStringLiteral("ntSetSystemInformation"))
                                                                       .toString()
                                                                   == QLatin1String("unresolvable"))
            return {};
        return [](int infoClass, void *buffer, std::uint32_t length) {
            if (const Scenario *scenario = Scenario::current()) {
                QJsonArray bytes;
                for (std::uint32_t i = 0; i < length && buffer; ++i)
                    bytes.append(static_cast<const unsigned char *>(buffer)[i]);
                scenario->record(QJsonObject{{QStringLiteral("ntSetSystemInformation"), infoClass},
                                             {QStringLiteral("buffer"), bytes}});
            }
            return StatusSuccess;
        };
    }
    DnsFlushResolverCacheFn dnsFlushResolverCache() override { return {}; }
    NsiSetAllParametersFn nsiSetAllParameters() override { return {}; }
};

} // namespace

std::shared_ptr<NativeEntryPoints> DefaultBacking<NativeEntryPoints>::create()
{
    return std::make_shared<LinuxNativeEntryPoints>();
}

} // namespace platform
