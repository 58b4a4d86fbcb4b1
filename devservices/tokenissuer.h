#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace devservices {

// Account tokens: JSON Web Tokens signed with HMAC-SHA256 under a key kept in the services'
// folder (0600), so that a token a client saved stays valid across restarts until it expires.
class TokenIssuer {
public:
    struct Claims {
        int userId = 0;
        QString email;
        QDateTime issuedAt;
        QDateTime expiresAt;
    };

    // Loads `token-key.bin` from `folder`, or makes and stores a new key.
    bool open(const QString &folder, QString *error);

    QString issue(int userId, const QString &email, const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // The claims of a token this issuer made that has not expired and was not revoked.
    std::optional<Claims> verify(const QString &token, const QDateTime &now = QDateTime::currentDateTimeUtc()) const;
    // Every token issued so far stops being valid.
    void revokeAll(const QDateTime &now = QDateTime::currentDateTimeUtc());

    static constexpr qint64 LifetimeSeconds = 30 * 24 * 3600;

private:
    QByteArray sign(const QByteArray &signingInput) const;

    QByteArray key_;
    QDateTime revokedBefore_;
};

} // namespace devservices
