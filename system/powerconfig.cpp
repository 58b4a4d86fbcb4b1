#include "powerconfig.h"

#include "core/log.h"
#include "platform/powerschemes.h"

#include <boost/format.hpp>

#include <mutex>
#include <optional>

namespace {

const std::wstring planName = L"Ultimate Performance (Quorvan)";
const wchar_t *const ultimateGuid = L"{e9a42b02-d5df-448d-aa00-03f14749eb61}";
const wchar_t *const balancedGuid = L"{381b4222-f694-41f0-9685-ff5bb260df2e}";

std::mutex stateMutex;
std::optional<QUuid> savedScheme;
std::optional<QUuid> enabledScheme;

std::optional<std::wstring> friendlyName(platform::PowerSchemes &power, const QUuid &scheme)
{
    char16_t buffer[512] = {};
    std::uint32_t size = 1024;
    if (power.readFriendlyName(scheme, buffer, &size) != 0 || size < 2)
        return std::nullopt;
    return QString::fromUtf16(buffer, (size - 1) / 2).toStdWString();
}

bool hasPlanName(platform::PowerSchemes &power, const QUuid &scheme)
{
    const auto name = friendlyName(power, scheme);
    return name && *name == planName;
}

} // namespace

namespace PowerConfig {

bool is_available()
{
    QUuid active;
    const auto code = platform::get<platform::PowerSchemes>()->getActiveScheme(active);
    if (code != 0) {
        log_debug_fmt(boost::format("[PowerConfig] Unavailable: %1%") % code);
        return false;
    }
    return true;
}

bool is_enabled()
{
    auto power = platform::get<platform::PowerSchemes>();
    QUuid active;
    if (power->getActiveScheme(active) != 0) {
        log_error("[PowerConfig] Getting active scheme failed");
        return false;
    }
    return hasPlanName(*power, active);
}

void save()
{
    auto power = platform::get<platform::PowerSchemes>();
    QUuid active;
    if (power->getActiveScheme(active) != 0) {
        log_error("[PowerConfig] Save power plan failed");
        return;
    }
    std::lock_guard lock(stateMutex);
    // Saving the plan itself as the user's scheme would make a later restore stay on it.
    if (active == enabledScheme || hasPlanName(*power, active))
        return;
    savedScheme = active;
}

void enable()
{
    auto power = platform::get<platform::PowerSchemes>();
    QUuid scheme;
    for (std::uint32_t index = 0; power->enumerate(index, scheme) == 0; ++index) {
        if (!hasPlanName(*power, scheme))
            continue;
        if (power->setActiveScheme(scheme) != 0) {
            log_error("[PowerConfig] Setting power plan failed");
        } else {
            std::lock_guard lock(stateMutex);
            enabledScheme = scheme;
        }
        return;
    }

    QUuid source;
    if (!parse_guid(ultimateGuid, source)) {
        log_error("[PowerConfig] Enable power plan failed (1)");
        return;
    }
    QUuid copy;
    if (power->duplicateScheme(source, copy) != 0) {
        log_error("[PowerConfig] Enable power plan failed (2)");
        return;
    }
    const std::u16string name = QString::fromStdWString(planName).toStdU16String();
    if (power->writeFriendlyName(copy, name.c_str(), static_cast<std::uint32_t>((name.size() + 1) * 2)) != 0) {
        log_error("[PowerConfig] Enable power plan failed (3)");
        return;
    }
    if (power->setActiveScheme(copy) != 0) {
        log_error("[PowerConfig] Enable power plan failed (4)");
        return;
    }
    std::lock_guard lock(stateMutex);
    enabledScheme = copy;
}

void restore()
{
    auto power = platform::get<platform::PowerSchemes>();
    std::optional<QUuid> saved, enabled;
    {
        std::lock_guard lock(stateMutex);
        saved = savedScheme;
        enabled = enabledScheme;
    }
    if (saved) {
        if (enabled) {
            QUuid active;
            if (power->getActiveScheme(active) != 0) {
                log_error("[PowerConfig] Getting active scheme failed");
                return;
            }
            if (active != *enabled)
                return;
        }
        if (power->setActiveScheme(*saved) == 0)
            return;
    }
    QUuid balanced;
    if (!parse_guid(balancedGuid, balanced)) {
        log_error("[PowerConfig] UUID conversion failed");
        return;
    }
    if (power->setActiveScheme(balanced) != 0)
        log_error("[PowerConfig] Setting scheme failed");
}

bool parse_guid(const std::wstring &text, QUuid &out)
{
    // Only the braced form is a scheme's text.
    if (text.size() != 38 || text.front() != L'{' || text.back() != L'}')
        return false;
    const QUuid parsed(QString::fromStdWString(text));
    if (parsed.isNull())
        return false;
    out = parsed;
    return true;
}

void resetForTests()
{
    std::lock_guard lock(stateMutex);
    savedScheme.reset();
    enabledScheme.reset();
}

} // namespace PowerConfig
