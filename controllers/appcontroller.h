#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// QML singleton of the application window: language, window state and the apps list actions.
class AppController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString homepageNewsblogJson READ homepageNewsblogJson CONSTANT)
    Q_PROPERTY(QString remoteBannersJson READ remoteBannersJson CONSTANT)

public:
    explicit AppController(QObject *parent = nullptr);

    // The home page's news posts from the remote configuration; empty without one.
    QString homepageNewsblogJson() const;
    // The banners of the remote configuration, else those of the last configuration received,
    // else "[]".
    QString remoteBannersJson() const;

    // Queues an analytics event of the interface; the properties (a script object) become text
    // pairs. Nothing is queued while nobody is signed in.
    Q_INVOKABLE void track(const QString &event, const QVariant &properties = QVariant());
    // The same with the properties of the game of that id; nothing when no game has it.
    Q_INVOKABLE void trackApp(const QString &event, int appId, const QVariant &properties = QVariant());

    // Opens a link of remote data (news, banners, messages) in the browser, when it is a web
    // address; any other link is dropped with a log line. True when the browser was asked.
    Q_INVOKABLE bool openUrl(const QString &url);

    // The web portal's base address, to which portal paths (help articles, sign-in links) are
    // appended.
    Q_INVOKABLE QString getPortalApiUrl() const;
};
