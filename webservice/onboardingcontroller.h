#pragma once

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton that keeps the user's progress through the first-time tour (stored in the
// setting "on_boarding" as one JSON object, written through on every change) and the two flags
// of the diagnostics screen's onboarding. GUI thread only.
class OnBoardingController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int step READ step WRITE setStep RESET resetStep NOTIFY stepChanged)
    Q_PROPERTY(bool isOnboardingInProgress READ isOnboardingInProgress WRITE setIsOnboardingInProgress RESET
                   resetIsOnboardingInProgress NOTIFY isOnboardingInProgressChanged)
    Q_PROPERTY(bool isOnboardingCompleted READ isOnboardingCompleted WRITE setIsOnboardingCompleted RESET
                   resetIsOnboardingCompleted NOTIFY isOnboardingCompletedChanged)
    Q_PROPERTY(bool firstOnboardingCarouselUsage READ firstOnboardingCarouselUsage WRITE setfirstOnboardingCarouselUsage
                   RESET resetfirstOnboardingCarouselUsage NOTIFY firstOnboardingCarouselUsageChanged)
    Q_PROPERTY(bool skipShowOnboardingCarousel READ skipShowOnboardingCarousel WRITE setSkipShowOnboardingCarousel RESET
                   resetSkipShowOnboardingCarousel NOTIFY skipShowOnboardingCarouselChanged)
    Q_PROPERTY(bool diagnosticsOnboardingShown READ diagnosticsOnboardingShown WRITE setDiagnosticsOnboardingShown RESET
                   resetDiagnosticsOnboardingShown NOTIFY diagnosticsOnboardingShownChanged)

public:
    explicit OnBoardingController(QObject *parent = nullptr);

    int step() const;
    bool isOnboardingInProgress() const;
    bool isOnboardingCompleted() const;
    bool firstOnboardingCarouselUsage() const;
    bool skipShowOnboardingCarousel() const;
    bool diagnosticsOnboardingShown() const { return diagnosticsOnboardingShown_; }

    // Back to a fresh tour; the diagnostics flags keep their values.
    Q_INVOKABLE void reset();

public Q_SLOTS:
    void setStep(int value);
    void setIsOnboardingInProgress(bool value);
    void setIsOnboardingCompleted(bool value);
    void setfirstOnboardingCarouselUsage(bool value);
    void setSkipShowOnboardingCarousel(bool value);
    void setDiagnosticsOnboardingShown(bool value);

    void resetStep();
    void resetIsOnboardingInProgress();
    void resetIsOnboardingCompleted();
    void resetfirstOnboardingCarouselUsage();
    void resetSkipShowOnboardingCarousel();
    void resetDiagnosticsOnboardingShown();

Q_SIGNALS:
    void stepChanged(int value);
    void isOnboardingInProgressChanged(bool value);
    void isOnboardingCompletedChanged(bool value);
    void firstOnboardingCarouselUsageChanged(bool value);
    void skipShowOnboardingCarouselChanged(bool value);
    void diagnosticsOnboardingShownChanged(bool value);

private:
    void load_state();
    void save_state();
    void write(const char *key, const QJsonValue &value);
    // Writes a default through the property system (so the setter runs), only when it differs.
    void resetProperty(const char *name, const QVariant &defaultValue);

    QJsonObject state_;
    bool diagnosticsOnboardingShown_ = false;
};
