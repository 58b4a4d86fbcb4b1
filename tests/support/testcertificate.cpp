#include "testcertificate.h"

#include <QFile>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

template <class T, void (*Free)(T *)>
struct Deleter {
    void operator()(T *p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void addExtension(X509 *cert, X509 *issuer, int nid, const QByteArray &value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.constData());
    if (!extension || X509_add_ext(cert, extension, -1) != 1)
        throw std::runtime_error("cannot add a certificate extension: " + value.toStdString());
    X509_EXTENSION_free(extension);
}

QByteArray drain(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(size));
}

} // namespace

TestCertificate TestCertificate::make(const Options &options)
{
    Key key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    if (!key || !cert)
        throw std::runtime_error("cannot make a test key");
    std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>> serial(BN_new());
    BN_rand(serial.get(), 120, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get()));
    X509_set_version(cert.get(), 2);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME *name = X509_get_subject_name(cert.get());
    const QByteArray commonName = options.commonName.toUtf8();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(commonName.constData()), -1, -1, 0);
    // Every test certificate its own subject, so that trust anchors are never mixed up by name.
    char *serialText = BN_bn2hex(serial.get());
    X509_NAME_add_entry_by_txt(name, "serialNumber", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(serialText),
                               -1, -1, 0);
    OPENSSL_free(serialText);

    Cert issuerCert;
    Key issuerKey;
    if (options.issuer) {
        issuerCert.reset(PEM_read_bio_X509(
            Bio(BIO_new_mem_buf(options.issuer->pem.constData(), int(options.issuer->pem.size()))).get(), nullptr,
            nullptr, nullptr));
        const QByteArray keyPem = options.issuer->key.toPem();
        issuerKey.reset(PEM_read_bio_PrivateKey(Bio(BIO_new_mem_buf(keyPem.constData(), int(keyPem.size()))).get(),
                                                nullptr, nullptr, nullptr));
        if (!issuerCert || !issuerKey)
            throw std::runtime_error("cannot read the issuer");
        X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert.get()));
    } else {
        X509_set_issuer_name(cert.get(), name);
    }
    X509 *issuer = issuerCert ? issuerCert.get() : cert.get();
    addExtension(cert.get(), issuer, NID_basic_constraints,
                 options.authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    addExtension(cert.get(), issuer, NID_key_usage,
                 options.authority ? "critical,keyCertSign,digitalSignature" : "critical,digitalSignature");
    if (!options.authority)
        addExtension(cert.get(), issuer, NID_ext_key_usage, "serverAuth");
    addExtension(cert.get(), issuer, NID_subject_key_identifier, "hash");
    QStringList alternatives;
    for (const QString &dns : options.dnsNames)
        alternatives << "DNS:" + dns;
    for (const QString &ip : options.ipAddresses)
        alternatives << "IP:" + ip;
    if (!alternatives.isEmpty())
        addExtension(cert.get(), issuer, NID_subject_alt_name, alternatives.join(',').toLatin1());
    if (!X509_sign(cert.get(), issuerKey ? issuerKey.get() : key.get(), EVP_sha256()))
        throw std::runtime_error("cannot sign a test certificate");

    Bio certBio(BIO_new(BIO_s_mem()));
    Bio keyBio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(certBio.get(), cert.get());
    PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    TestCertificate made;
    made.pem = drain(certBio.get());
    made.certificate = QSslCertificate(made.pem, QSsl::Pem);
    made.key = QSslKey(drain(keyBio.get()), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (made.certificate.isNull() || made.key.isNull())
        throw std::runtime_error("Qt cannot read a test certificate");
    return made;
}

TestCertificate TestCertificate::loopback()
{
    Options options;
    options.dnsNames = {QStringLiteral("localhost")};
    options.ipAddresses = {QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    return make(options);
}

bool TestCertificate::write(const QString &path) const
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(pem) == pem.size();
}
