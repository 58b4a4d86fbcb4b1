#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// A sign-in request to the web portal for the interface, in the shape of a browser's
// XMLHttpRequest (open, setRequestHeader, send, abort, status, responseText). The account token
// never reaches QML: the request adds it itself, and only when the address it posts to is the
// portal's. It posts only to a portal path: one "/" first, no "//", "@" or "\", resolved on the
// portal's address, so no path can steer it to another host.
class PortalRequest final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int readyState READ readyState NOTIFY readyStateChanged)
    Q_PROPERTY(int status READ status NOTIFY readyStateChanged)
    Q_PROPERTY(QString responseText READ responseText NOTIFY readyStateChanged)

public:
    using TokenSource = std::function<QString()>;

    PortalRequest(QNetworkAccessManager *network, QUrl portal, TokenSource token, QObject *parent = nullptr);
    ~PortalRequest() override;

    // A path the request accepts; see the class comment.
    static bool isPortalPath(const QString &path);

    // Only "POST" to a portal path; anything else is refused with a log line and nothing is sent.
    Q_INVOKABLE bool open(const QString &method, const QString &path);
    // Only "accept" is taken: the authorisation is the request's own business.
    Q_INVOKABLE void setRequestHeader(const QString &name, const QString &value);
    Q_INVOKABLE bool send();
    // Ends the request with status 0; done() follows.
    Q_INVOKABLE void abort();

    // 0 unsent, 1 opened, 2 sent, 4 done (as XMLHttpRequest).
    int readyState() const { return readyState_; }
    int status() const { return status_; }
    QString responseText() const { return responseText_; }
    QUrl address() const { return address_; }

Q_SIGNALS:
    void readyStateChanged();
    // The portal answered (status and body), or the request was aborted (status 0).
    void done();
    // No answer came: the connection failed.
    void error();

private:
    void finish();

    QNetworkAccessManager *network_;
    QUrl portal_;
    TokenSource token_;
    QUrl address_;
    QByteArray accept_;
    QPointer<QNetworkReply> reply_;
    int readyState_ = 0;
    int status_ = 0;
    QString responseText_;
    bool aborted_ = false;
};
