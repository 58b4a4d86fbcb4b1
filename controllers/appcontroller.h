#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QTranslator>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LastSessionData;
Q_MOC_INCLUDE("models/lastsessiondata.h")

// QML singleton of the application window: the interface flags kept in the settings store, the
// language, the frameless window's resize and cursor, links, analytics, the proxy switch and
// a few questions about the application. GUI thread only.
class AppController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool betaSurveyShown READ betaSurveyShown WRITE setBetaSurveyShown RESET resetBetaSurveyShown NOTIFY
                   betaSurveyShownChanged)
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage RESET
                   resetApplicationLanguage NOTIFY applicationLanguageChanged)
    Q_PROPERTY(QString systemLanguage MEMBER systemLanguage CONSTANT)
    Q_PROPERTY(int applicationWindowSize READ applicationWindowSize WRITE setApplicationWindowSize RESET
                   resetApplicationWindowSize NOTIFY applicationWindowSizeChanged)
    Q_PROPERTY(bool scannerModalShownFlag READ scannerModalShownFlag WRITE setScannerModalShownFlag RESET
                   resetScannerModalShownFlag NOTIFY scannerModalShownFlagChanged)
    Q_PROPERTY(int generalOnboardingState READ generalOnboardingState WRITE setGeneralOnboardingState RESET
                   resetGeneralOnboardingState NOTIFY generalOnboardingStateChanged)
    Q_PROPERTY(bool generalOnboardingCreateAccountClicked READ generalOnboardingCreateAccountClicked WRITE
                   setGeneralOnboardingCreateAccountClicked RESET resetGeneralOnboardingCreateAccountClicked NOTIFY
                       generalOnboardingCreateAccountClickedChanged)
    Q_PROPERTY(QString generalOnboardingSurvey READ generalOnboardingSurvey WRITE setGeneralOnboardingSurvey RESET
                   resetGeneralOnboardingSurvey NOTIFY generalOnboardingSurveyChanged)
    Q_PROPERTY(bool discordModalShown READ discordModalShown WRITE setDiscordModalShown RESET resetDiscordModalShown
                   NOTIFY discordModalShownChanged)
    Q_PROPERTY(int numCommunityServers READ numCommunityServers NOTIFY numCommunityServersChanged)
    Q_PROPERTY(
        bool dontShowCsat READ dontShowCsat WRITE setDontShowCsat RESET resetDontShowCsat NOTIFY dontShowCsatChanged)
    Q_PROPERTY(QString homepageNewsblogJson READ homepageNewsblogJson CONSTANT)
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)
    Q_PROPERTY(QString quorvanStatsJson READ quorvanStatsJson NOTIFY quorvanStatsJsonChanged)
    Q_PROPERTY(QString remoteBannersJson READ remoteBannersJson CONSTANT)
    Q_PROPERTY(bool proxyRunning READ proxyRunning NOTIFY proxyRunningChanged)
    Q_PROPERTY(LastSessionData *lastSessionData READ lastSessionData CONSTANT)

public:
    explicit AppController(QObject *parent = nullptr);
    ~AppController() override;

    // --- Interface flags kept in the settings store ---
    bool betaSurveyShown() const;
    QString applicationLanguage() const;
    int applicationWindowSize() const;
    bool scannerModalShownFlag() const;
    int generalOnboardingState() const;
    bool generalOnboardingCreateAccountClicked() const;
    QString generalOnboardingSurvey() const;
    bool discordModalShown() const;
    bool dontShowCsat() const;

    // --- State the application holds ---
    int numCommunityServers() const { return numCommunityServers_; }
    // The home page's news posts from the remote configuration; empty without one.
    QString homepageNewsblogJson() const;
    bool hasEnabledApps() const;
    QString quorvanStatsJson() const;
    // The banners of the remote configuration, else those of the last configuration received,
    // else "[]".
    QString remoteBannersJson() const;
    bool proxyRunning() const { return proxyRunning_; }
    LastSessionData *lastSessionData() const;

    // Where the language catalogues are looked for; tests point it at their own.
    QString translationsDirectory = QStringLiteral(":/translations");
    // The interface language of the system's locale ("en_US" for a language the table lacks):
    // the language boxes always offer it, so that a user who tried another can come back to
    // it. Tests give their own.
    QString systemLanguage;

    // --- Window and cursor ---
    Q_INVOKABLE QPointF getAbsCursorPos() const;
    Q_INVOKABLE void resizeWindow(int xOff, int yOff, bool xMove, bool yMove);
    Q_INVOKABLE void setOverrideCursor(Qt::CursorShape cursor);
    Q_INVOKABLE void restoreOverrideCursor();

    // Opens a web address in the browser; anything else, or a failure, is told in a dialog.
    // True when the browser was asked.
    Q_INVOKABLE bool openUrl(const QString &url);
    // Counts one more start and returns the count, which stops at the largest int.
    Q_INVOKABLE int getStartCount();

    // Queues an analytics event of the interface; the properties (a script object) become text
    // pairs in key order. Nothing is queued while nobody is signed in.
    Q_INVOKABLE void track(const QString &event, const QVariant &properties = QVariant());
    // The same with the properties of the game of that id; nothing when no game has it.
    Q_INVOKABLE void trackApp(const QString &event, int appId, const QVariant &properties = QVariant());

    Q_INVOKABLE bool hasFsAvailable(int app_id);
    Q_INVOKABLE void migrateAppsFromAsiaToOceania();
    Q_INVOKABLE QString getDivertDriver() const;
    Q_INVOKABLE bool isWinpktfAvailable() const;
    Q_INVOKABLE bool isNfsdkAvailable() const;
    Q_INVOKABLE QString getEventService() const;
    // The web portal's base address, to which portal paths (help articles, sign-in links) are
    // appended: the account services' own, so that both reach one portal.
    Q_INVOKABLE QString getPortalApiUrl() const;

    // The community's Discord host (a setting), without a trailing "/"; the default host when
    // the stored one is not an https address.
    Q_INVOKABLE QString getDiscordAddress() const;
    Q_INVOKABLE bool debugBanners() const;
    Q_INVOKABLE bool startProxy();
    Q_INVOKABLE void stopProxy();

public Q_SLOTS:
    void setBetaSurveyShown(bool val);
    void resetBetaSurveyShown();
    void setApplicationLanguage(const QString &val);
    void resetApplicationLanguage();
    void setApplicationWindowSize(int val);
    void resetApplicationWindowSize();
    void setScannerModalShownFlag(bool val);
    void resetScannerModalShownFlag();
    void setGeneralOnboardingState(int val);
    void resetGeneralOnboardingState();
    void setGeneralOnboardingCreateAccountClicked(bool val);
    void resetGeneralOnboardingCreateAccountClicked();
    void setGeneralOnboardingSurvey(const QString &val);
    void resetGeneralOnboardingSurvey();
    void setDiscordModalShown(bool val);
    void resetDiscordModalShown();
    void setDontShowCsat(bool val);
    void resetDontShowCsat();

Q_SIGNALS:
    void betaSurveyShownChanged(bool value);
    void applicationLanguageChanged(QString value);
    void applicationWindowSizeChanged(int value);
    void scannerModalShownFlagChanged(bool value);
    void generalOnboardingStateChanged(int value);
    void generalOnboardingCreateAccountClickedChanged(bool value);
    void generalOnboardingSurveyChanged(QString value);
    void discordModalShownChanged(bool value);
    void numCommunityServersChanged(int value);
    void dontShowCsatChanged(bool value);
    void proxyRunningChanged(bool value);
    void quorvanStatsJsonChanged(QString value);
    void hasEnabledAppsChanged(bool value);
    void newLogLine(QString line);

private:
    void setProxyRunning(bool running);
    void hideBlurSoon();
    void countCommunityServers();

    int numCommunityServers_ = 0;
    bool proxyRunning_ = false;
    // The catalogue in use; replaced only by one that loaded.
    std::unique_ptr<QTranslator> translator_;
};
