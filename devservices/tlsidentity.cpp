/*
 * Keeps a self-signed certificate and its EC key in a folder as two PEM files, and holds them in
 * memory as Qt objects. open() tries reuse() first, which sets the members only after its last
 * check has passed, and otherwise runs generate(), which builds, signs and writes a new pair.
 * OpenSSL makes the pair and checks that the halves match, while Qt parses the same PEM text into
 * the objects handed out. Both paths fill the same three members, so callers cannot tell a kept
 * identity from a new one.
 */
#include "tlsidentity.h"

#include "membio.h"
#include "privatefile.h"

#include <QDir>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace devservices {
namespace {

// Takes the free function as a template argument, so each handle is released on every return path
// without storing a function pointer. The function must return void, which is why Bio uses
// BIO_free_all: BIO_free returns an int and does not fit.
template <class T, void (*Free)(T *)>
struct Deleter {
    void operator()(T *p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using Number = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;

// Reports the oldest queued OpenSSL error, usually the root cause, and drops the rest so that they
// cannot turn up in a later message. With an empty queue the text is `what` alone.
QString opensslError(const char *what)
{
    QString text = QString::fromLatin1(what);
    if (const unsigned long code = ERR_get_error()) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        text += QStringLiteral(": ") + QString::fromLatin1(buffer);
    }
    ERR_clear_error();
    return text;
}

// The value is in OpenSSL's configuration syntax. The certificate stands as both issuer and
// subject in the context because it signs itself; the "hash" key identifier is computed from the
// subject's public key, so that key must be set before this is called. X509_add_ext() stores a
// copy, hence the free on success and failure alike.
bool addExtension(X509 *cert, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

const QString CertificateFileName = QStringLiteral("certificate.pem");
const QString KeyFileName = QStringLiteral("certificate-key.pem");

} // namespace

// A failed reuse() is no error, just the reason to generate, so `error` can be set by generate()
// alone.
bool TlsIdentity::open(const QString &folder, QString *error, const QDateTime &now)
{
    return reuse(folder, now) || generate(folder, error);
}

bool TlsIdentity::reuse(const QString &folder, const QDateTime &now)
{
    const QString certFile = QDir(folder).filePath(CertificateFileName);
    const std::optional<QByteArray> certPem = PrivateFile::read(certFile);
    const std::optional<QByteArray> keyPem = PrivateFile::read(QDir(folder).filePath(KeyFileName));
    if (!certPem || !keyPem)
        return false;
    // The pair must belong together: a key replaced on its own would make every handshake fail.
    Bio certBio(BIO_new_mem_buf(certPem->constData(), static_cast<int>(certPem->size())));
    // Both BIOs read the byte arrays in place, so the arrays must outlive them.
    Bio keyBio(BIO_new_mem_buf(keyPem->constData(), static_cast<int>(keyPem->size())));
    if (!certBio || !keyBio)
        return false;
    Cert cert(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
    Key key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    const bool paired = cert && key && X509_check_private_key(cert.get(), key.get()) == 1;
    // Text that is not PEM leaves entries in OpenSSL's queue, which opensslError() in generate()
    // would otherwise report as its own cause.
    ERR_clear_error();
    if (!paired)
        return false;

    QSslCertificate certificate(*certPem, QSsl::Pem);
    QSslKey sslKey(*keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    // With RenewDaysBefore at 7, exactly seven days left already counts as too little. A
    // certificate made to last 30 days is therefore reused for its first 23.
    if (certificate.isNull() || sslKey.isNull() || certificate.effectiveDate() > now
        || certificate.expiryDate() <= now.addDays(RenewDaysBefore))
        return false;
    const auto names = certificate.subjectAlternativeNames();
    // A client compares the host it dialled with these names, so a kept certificate lacking one of
    // them is replaced.
    if (!names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost"))
        || !names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")))
        return false;
    certificate_ = certificate;
    key_ = sslKey;
    certificateFile_ = certFile;
    return true;
}

// The folder is touched only once both PEM texts are ready: a failure inside OpenSSL leaves the
// kept files as they were.
bool TlsIdentity::generate(const QString &folder, QString *error)
{
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    Key key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    if (!key || !cert)
        return fail(opensslError("Cannot generate the TLS key"));

    // At most 127 bits keep the serial within 16 bytes with the sign bit clear, so it encodes as a
    // positive integer.
    Number serial(BN_new());
    if (!serial || !BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY)
        || !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())))
        return fail(opensslError("Cannot make a serial number"));
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    // An hour's slack for clocks that run slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    // Counted from the present, not from notBefore: 30 * 24 * 3600 is 2592000 seconds, so the
    // whole span is 30 days and one hour.
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 30L * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    // The name still belongs to the certificate: entries are added to it in place, and it must not
    // be freed here.
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Quorvan development"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("Quorvan local services"), -1, -1, 0);
    // Each certificate its own name: a client that trusts several (one per test) looks its
    // trust anchors up by name and would otherwise find another one's.
    char *serialText = BN_bn2hex(serial.get());
    X509_NAME_add_entry_by_txt(name, "serialNumber", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(serialText),
                               -1, -1, 0);
    OPENSSL_free(serialText);
    // Copies the name as it stands, so this has to follow the last entry for issuer and subject to
    // be equal.
    X509_set_issuer_name(cert.get(), name);
    // Addresses need IP entries, as clients do not match them against DNS names. The last one
    // reads as the prefix "IP:" followed by "::1".
    if (!addExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE")
        || !addExtension(cert.get(), NID_key_usage, "critical,digitalSignature")
        || !addExtension(cert.get(), NID_ext_key_usage, "serverAuth")
        || !addExtension(cert.get(), NID_subject_key_identifier, "hash")
        || !addExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"))
        return fail(opensslError("Cannot add the certificate's extensions"));
    // The signature covers all the fields set above; changing any of them afterwards would make it
    // invalid.
    if (!X509_sign(cert.get(), key.get(), EVP_sha256()))
        return fail(opensslError("Cannot sign the certificate"));

    Bio certBio(BIO_new(BIO_s_mem()));
    Bio keyBio(BIO_new(BIO_s_mem()));
    if (!certBio || !keyBio || !PEM_write_bio_X509(certBio.get(), cert.get())
        || !PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return fail(opensslError("Cannot encode the certificate"));
    const QByteArray certPem = memoryBioContents(certBio.get());
    const QByteArray keyPem = memoryBioContents(keyBio.get());

    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create the folder %1").arg(folder));
    QString writeError;
    const QString keyFile = QDir(folder).filePath(KeyFileName);
    // The key goes first. If the certificate then cannot be written, a new key lies beside an old
    // certificate; reuse() sees that they do not match, and the next open() generates again.
    if (!PrivateFile::write(keyFile, keyPem, &writeError))
        return fail(writeError);
    const QString certFile = QDir(folder).filePath(CertificateFileName);
    QFile file(certFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(certPem) != certPem.size())
        return fail(QStringLiteral("Cannot write %1: %2").arg(certFile, file.errorString()));
    file.close();

    certificate_ = QSslCertificate(certPem, QSsl::Pem);
    key_ = QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    certificateFile_ = certFile;
    if (certificate_.isNull() || key_.isNull())
        return fail(QStringLiteral("Qt cannot read the generated certificate"));
    return true;
}

} // namespace devservices
