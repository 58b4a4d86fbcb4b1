/*
 * Issues and checks tokens made of three Base64url parts: header, payload and signature. issue()
 * and verify() both run sign() over the first two parts under key_, so open() must have succeeded
 * before either is of use. No token is stored; revocation is a single moment, and verify() refuses
 * tokens issued before it.
 */
#include "tokenissuer.h"

#include "privatefile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace devservices {
namespace {

constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The Base64url alphabet has no dot, so a dot can separate the parts.
QByteArray encode(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toBase64(Base64Url);
}

} // namespace

// A key file of any length but 32 bytes is replaced like a missing one, which ends all tokens
// signed under the old key. A new key is taken into use only after it has been stored, since
// tokens signed with an unsaved key would not outlive a restart.
bool TokenIssuer::open(const QString &folder, QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    const QString file = QDir(folder).filePath(QStringLiteral("token-key.bin"));
    if (const auto key = PrivateFile::read(file); key && key->size() == 32) {
        key_ = *key;
        return true;
    }
    QByteArray key(32, Qt::Uninitialized);
    // The generator fills whole 32-bit words, so the length must be a multiple of four: 32 bytes
    // are eight words.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(key.data()),
                                         reinterpret_cast<quint32 *>(key.data() + key.size()));
    if (!PrivateFile::write(file, key, error))
        return false;
    key_ = key;
    return true;
}

QByteArray TokenIssuer::sign(const QByteArray &signingInput) const
{
    return QMessageAuthenticationCode::hash(signingInput, key_, QCryptographicHash::Sha256).toBase64(Base64Url);
}

QString TokenIssuer::issue(int userId, const QString &email, const QDateTime &now) const
{
    const QByteArray header = encode({{"alg", "HS256"}, {"typ", "JWT"}});
    const qint64 issued = now.toSecsSinceEpoch();
    // Claims carry whole seconds: a random identifier keeps two sign-ins of one second apart, so that a
    // token handed to one session is never also the string of another.
    QByteArray id(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(id.data()),
                                         reinterpret_cast<quint32 *>(id.data() + id.size()));
    const QByteArray payload = encode({{"sub", QString::number(userId)},
                                       {"email", email},
                                       {"iat", issued},
                                       {"exp", issued + LifetimeSeconds},
                                       {"jti", QString::fromLatin1(id.toBase64(Base64Url))}});
    const QByteArray input = header + '.' + payload;
    return QString::fromLatin1(input + '.' + sign(input));
}

// The header is covered by the signature but never read: the algorithm is fixed here, not chosen
// by the token. The payload is parsed only after the signature has matched.
std::optional<TokenIssuer::Claims> TokenIssuer::verify(const QString &token, const QDateTime &now) const
{
    const QList<QByteArray> parts = token.toLatin1().split('.');
    if (parts.size() != 3 || key_.isEmpty())
        return std::nullopt;
    const QByteArray input = parts[0] + '.' + parts[1];
    // Constant-time comparison: the signature is a secret until it matches.
    const QByteArray expected = sign(input);
    // The loop below indexes both arrays by the expected length, so they must be equally long.
    if (expected.size() != parts[2].size())
        return std::nullopt;
    int difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= expected[i] ^ parts[2][i];
    if (difference != 0)
        return std::nullopt;

    const QJsonObject payload =
        QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding)).object();
    Claims claims;
    bool ok = false;
    // A missing or non-numeric "sub" leaves ok false. A missing "exp" reads as 0, a moment in
    // 1970, and so counts as expired.
    claims.userId = payload.value("sub").toString().toInt(&ok);
    claims.email = payload.value("email").toString();
    claims.issuedAt = QDateTime::fromSecsSinceEpoch(payload.value("iat").toInteger(), Qt::UTC);
    claims.expiresAt = QDateTime::fromSecsSinceEpoch(payload.value("exp").toInteger(), Qt::UTC);
    if (!ok || now >= claims.expiresAt || (revokedBefore_.isValid() && claims.issuedAt < revokedBefore_))
        return std::nullopt;
    return claims;
}

void TokenIssuer::revokeAll(const QDateTime &now)
{
    // Tokens carry whole seconds: everything issued up to this second goes.
    revokedBefore_ = now.addSecs(1);
}

} // namespace devservices
