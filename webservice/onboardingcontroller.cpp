#include "onboardingcontroller.h"

#include "core/appservices.h"
#include "core/log.h"
#include "storage/diskstorage.h"
#include "webservice/mixpanelclient.h"

#include <QJsonDocument>
#include <QVariant>

namespace {

constexpr const char *stepKey = "step";
constexpr const char *inProgressKey = "onboardingInProgress";
constexpr const char *completedKey = "onboardingCompleted";
constexpr const char *firstCarouselKey = "firstOnboardingCarouselUsage";

} // namespace

OnBoardingController::OnBoardingController(QObject *parent) : QObject(parent)
{
    load_state();
}

void OnBoardingController::load_state()
{
    state_ = QJsonObject();
    DiskStorage *storage = AppServices::currentStorage();
    if (!storage)
        return;
    const QString text = storage->state.on_boarding.value().toString();
    if (text.isEmpty())
        return;
    // Anything but a JSON object reads as a fresh tour and is overwritten by the next change.
    state_ = QJsonDocument::fromJson(text.toUtf8()).object();
}

void OnBoardingController::save_state()
{
    if (DiskStorage *storage = AppServices::currentStorage())
        storage->state.on_boarding.set_value(QString::fromUtf8(QJsonDocument(state_).toJson(QJsonDocument::Compact)));
}

void OnBoardingController::write(const char *key, const QJsonValue &value)
{
    state_.insert(QLatin1String(key), value);
    save_state();
}

int OnBoardingController::step() const
{
    return state_.value(QLatin1String(stepKey)).toInt(0);
}

bool OnBoardingController::isOnboardingInProgress() const
{
    return state_.value(QLatin1String(inProgressKey)).toBool(false);
}

bool OnBoardingController::isOnboardingCompleted() const
{
    return state_.value(QLatin1String(completedKey)).toBool(false);
}

bool OnBoardingController::firstOnboardingCarouselUsage() const
{
    return state_.value(QLatin1String(firstCarouselKey)).toBool(true);
}

bool OnBoardingController::skipShowOnboardingCarousel() const
{
    DiskStorage *storage = AppServices::currentStorage();
    return storage && storage->state.skip_diagnostics_onboarding.value().toBool();
}

void OnBoardingController::setStep(int value)
{
    write(stepKey, value);
    Q_EMIT stepChanged(value);
}

void OnBoardingController::setIsOnboardingInProgress(bool value)
{
    write(inProgressKey, value);
    Q_EMIT isOnboardingInProgressChanged(value);
}

void OnBoardingController::setIsOnboardingCompleted(bool value)
{
    const bool old = isOnboardingCompleted();
    write(completedKey, value);
    Q_EMIT isOnboardingCompletedChanged(value);
    if (old || !value)
        return;
    log_debug("Notify about onboarding completion");
    const AppServices *services = AppServices::instance();
    if (MixpanelClient *analytics = services ? services->analyticsClient() : nullptr)
        analytics->make_event("onboarding_completed", {});
}

void OnBoardingController::setfirstOnboardingCarouselUsage(bool value)
{
    write(firstCarouselKey, value);
    Q_EMIT firstOnboardingCarouselUsageChanged(value);
}

void OnBoardingController::setSkipShowOnboardingCarousel(bool value)
{
    if (DiskStorage *storage = AppServices::currentStorage())
        storage->state.skip_diagnostics_onboarding.set_value(value);
    Q_EMIT skipShowOnboardingCarouselChanged(value);
}

void OnBoardingController::setDiagnosticsOnboardingShown(bool value)
{
    diagnosticsOnboardingShown_ = value;
    Q_EMIT diagnosticsOnboardingShownChanged(value);
}

void OnBoardingController::resetProperty(const char *name, const QVariant &defaultValue)
{
    if (property(name) != defaultValue)
        setProperty(name, defaultValue);
}

void OnBoardingController::resetStep()
{
    resetProperty("step", 0);
}
void OnBoardingController::resetIsOnboardingInProgress()
{
    resetProperty("isOnboardingInProgress", false);
}
void OnBoardingController::resetIsOnboardingCompleted()
{
    resetProperty("isOnboardingCompleted", false);
}
void OnBoardingController::resetfirstOnboardingCarouselUsage()
{
    resetProperty("firstOnboardingCarouselUsage", true);
}
void OnBoardingController::resetSkipShowOnboardingCarousel()
{
    resetProperty("skipShowOnboardingCarousel", false);
}
void OnBoardingController::resetDiagnosticsOnboardingShown()
{
    resetProperty("diagnosticsOnboardingShown", false);
}

void OnBoardingController::reset()
{
    if (DiskStorage *storage = AppServices::currentStorage())
        storage->state.on_boarding.erase();
    load_state();
    Q_EMIT stepChanged(step());
    Q_EMIT isOnboardingInProgressChanged(isOnboardingInProgress());
    Q_EMIT isOnboardingCompletedChanged(isOnboardingCompleted());
    Q_EMIT firstOnboardingCarouselUsageChanged(firstOnboardingCarouselUsage());
}
